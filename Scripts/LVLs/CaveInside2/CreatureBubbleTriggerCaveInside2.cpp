#include "Scripts/Game.h"

/// The creature by the door, which tells as often as it is asked what the train needs.
class CreatureBubbleTriggerCaveInside2 final : public ActionObjectBee {
public:
    Ref<Skeleton> bubbleSA;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(bubbleSA);
    }

    void StartAction() override { StartRoutine(Action()); }

private:
    Routine Action() {
        goCollider->SetEnabled(false);
        player->FaceRight();
        co_await bubbleSA->Play(0, "play");
        goCollider->SetEnabled(true);
    }
};

COMPONENT(CreatureBubbleTriggerCaveInside2);
