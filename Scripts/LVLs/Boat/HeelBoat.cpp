#include "Scripts/Game.h"

/// Tips the hull the way that the balance lever leans, so that the player sees what the lever is for.
class HeelBoat final : public Component {
public:
    Ref<Node> leverT;

    void Describe(Fields& fields) override { FIELDS(leverT); }

    void Update() override {
        const float heel = kShareOfLean * DeltaAngle(0, leverT->LocalAngle());
        node->SetLocalAngle(LerpAngle(node->LocalAngle(), heel, Clamp01(kFollowRate * Time::Delta())));
    }

private:
    /// Any more, and a flat lever would lift the keel out of the waves.
    static constexpr float kShareOfLean = 0.11f;
    static constexpr float kFollowRate = 3;
};

COMPONENT(HeelBoat);
