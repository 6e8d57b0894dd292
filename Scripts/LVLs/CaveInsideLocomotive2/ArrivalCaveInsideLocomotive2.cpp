#include "Scripts/LVLs/CaveInsideLocomotive/RailwayJourney.h"

/// Ends the scene once the distance is covered, with the train rolling on toward the city.
class ArrivalCaveInsideLocomotive2 final : public Component {
public:
    Ref<RailwayJourney> journey;

    void Describe(Fields& fields) override { FIELDS(journey); }

    void Update() override {
        if (!journey->IsUnderway() || journey->value > 0) return;
        StartRoutine(journey->C_Win());
        StartRoutine(journey->C_RunOut());
    }
};

COMPONENT(ArrivalCaveInsideLocomotive2);
