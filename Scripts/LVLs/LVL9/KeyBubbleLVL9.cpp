#include "Scripts/Game.h"

/// The hint at the chained machine: a bubble that shows who has the keys.
class KeyBubbleLVL9 final : public ActionObject {
public:
    Ref<Skeleton> bubbleSA;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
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

COMPONENT(KeyBubbleLVL9);
