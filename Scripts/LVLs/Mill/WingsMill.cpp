#include "Engine/Engine.h"

/// Turns every copy of the mill's wings as one.
class WingsMill final : public Component {
public:
    /// Degrees a second.
    float speed = 3;
    List<Ref<Node>> wingsTArray;

    void Describe(Fields& fields) override { FIELDS(speed, wingsTArray); }
    void Update() override {
        if (wingsTArray.empty()) return;
        const float angle = wingsTArray[0]->Angle() + Time::Delta() * speed;
        for (Node* wing : wingsTArray) wing->SetAngle(angle);
    }
};

COMPONENT(WingsMill);
