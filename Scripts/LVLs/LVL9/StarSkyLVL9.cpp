#include "Scripts/Game.h"

/// Turns steadily, from a random angle.
class StarSkyLVL9 final : public Component {
public:
    /// Degrees a second.
    float speed = 1;

    void Describe(Fields& fields) override { FIELDS(speed); }
    void Start() override { node->SetLocalAngle(static_cast<float>(Random::Range(0, 360))); }
    void Update() override { node->SetLocalAngle(node->LocalAngle() + speed * Time::Delta()); }
};

COMPONENT(StarSkyLVL9);
