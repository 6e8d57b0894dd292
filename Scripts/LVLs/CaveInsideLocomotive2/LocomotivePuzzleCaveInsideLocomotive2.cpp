/*
 * Drives the train on its three gauges until the distance is used up, and then simply ends. The
 * farewell and the roll-out are left to ArrivalCaveInsideLocomotive2, which polls the journey's
 * value.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/BalancePuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"
#include "Scripts/LVLs/CaveInsideLocomotive/RailwayJourney.h"
#include "Scripts/LVLs/CaveInsideLocomotive/StrainPuzzleCaveInsideLocomotive.h"

/// The run over the chasm, on power, steam and balance. It only covers the distance.
class LocomotivePuzzleCaveInsideLocomotive2 final : public RailwayJourney {
public:
    void Start() override {
        // The order pairs each gauge with its lamp in redLampImageArray.
        Depart({node->GetInChildren<PowerPuzzleCaveInsideLocomotive>(),
                node->GetInChildren<StrainPuzzleCaveInsideLocomotive>(),
                node->GetInChildren<BalancePuzzleCaveInsideLocomotive>()});
    }

private:
    Routine C_Travel() override {
        // Travel clamps the distance at 0, so the loop does end.
        while (value > 0) {
            Drive();
            co_await NextFrame();
        }
    }
};

COMPONENT(LocomotivePuzzleCaveInsideLocomotive2);
