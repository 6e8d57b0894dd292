#include "Engine/Engine.h"

/// Turns the wheels inside the mill, each at its own speed.
class GearsMill final : public Component {
public:
    struct Gear {
        Ref<Node> transform;
        /// Degrees a second, counter-clockwise.
        float speed = 0;

        void Describe(Fields& fields) { FIELDS(transform, speed); }
    };

    List<Gear> gearArray;

    void Describe(Fields& fields) override { FIELDS(gearArray); }
    void Update() override {
        for (const Gear& gear : gearArray)
            gear.transform->SetAngle(gear.transform->Angle() + Time::Delta() * gear.speed);
    }
};

COMPONENT(GearsMill);
