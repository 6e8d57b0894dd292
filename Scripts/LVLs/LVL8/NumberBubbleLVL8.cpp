#include "Scripts/Game.h"

/// The mole who stokes the fires. He tells the second code as often as he is asked.
class NumberBubbleLVL8 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(numberBubbleSA);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceLeft();
        StartRoutine(Action());
    }

private:
    Routine Action() {
        co_await numberBubbleSA->Play(0, "play");
        goCollider->SetEnabled(true);
        player->UnFreez();
    }

    Ref<Skeleton> numberBubbleSA;
};
COMPONENT(NumberBubbleLVL8);
