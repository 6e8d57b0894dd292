#include "Engine/Engine.h"

/// Turns as far as it has been carried along its rail.
class RailWheel final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(radius); }
    void LateUpdate() override { node->SetLocalAngle(-Degrees(node->Position().x / radius)); }

private:
    float radius = 0.5f;
};
COMPONENT(RailWheel);
