#include "Scripts/Game.h"

/// The way out. With the hero in the cabin, the bee flies to the lift's button and presses it for him.
class ElevatorBeeLVL4 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(cabinSA, cabinCollider);
    }

    void StartAction() override { StartRoutine(Action()); }

private:
    static constexpr Vec2 kUp{0, 1};
    static constexpr float kFlightBulge = 8;
    static constexpr float kFlightSeconds = 3;
    static constexpr float kDescentSeconds = 2.5f;

    Routine Action() {
        player->Freez();
        goCollider->SetEnabled(false);
        cabinCollider->SetEnabled(false);
        bee->ActiveBee();
        bee->isFreezed = true;
        co_await bee->C_CurvedMoveTowards(node->Position(), kUp, kFlightBulge, kFlightSeconds);

        bee->isFreezed = false;
        cabinSA->Play(0, "cabin_down_with_quorin");
        co_await Seconds(kDescentSeconds);
        gameManager->LoadNextScene();
    }

    Ref<Skeleton> cabinSA;
    Ref<Collider> cabinCollider;
};
COMPONENT(ElevatorBeeLVL4);
