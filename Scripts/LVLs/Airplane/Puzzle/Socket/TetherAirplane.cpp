#include "Engine/Engine.h"

/// Keeps a falling body within a cable's length of its parent, so that it swings.
class TetherAirplane final : public Component {
public:
    /// In the parent's units.
    float length = 1;

    void Describe(Fields& fields) override { FIELDS(length); }
    void Awake() override { rb = node->Get<Rigidbody>(); }

    void FixedUpdate() override {
        const Vec2 place = node->LocalPosition();
        if (!rb->simulated || Length(place) <= length) return;
        const Vec2 outward = Normalized(place);
        node->SetLocalPosition(Lerp(place, outward * length, kStiffness));
        rb->velocity -= outward * std::max(glm::dot(rb->velocity, outward), 0.0f);
    }

private:
    /// The share of the stretch that is taken up in a step.
    static constexpr float kStiffness = 0.3f;

    Ref<Rigidbody> rb;
};
COMPONENT(TetherAirplane);
