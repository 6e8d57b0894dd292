/*
 * Decides by two flags whether the hero leaves for the next scene or only gets a bubble, and
 * dresses his rigs by the same flags.
 */
#include "Scripts/LVLs/Wall/WellTriggerWall.h"

COMPONENT(WellTriggerWall);

void WellTriggerWall::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(bubbleSA, wellSA);
}

void WellTriggerWall::StartAction() {
    StartRoutine(C_Action());
}

void WellTriggerWall::Dress(Ref<Skeleton> heroSA) const {
    // With neither found, the skin is left alone. The rope alone gives "rope", the bucket alone
    // "bucket", and the two together "both".
    if (isRope || isBucket) heroSA->SetSkin(!isBucket ? "rope" : isRope ? "both" : "bucket");
}

Routine WellTriggerWall::C_Action() {
    constexpr Vec2 kTurnOff{-0.5f, 1};

    player->Freez();
    co_await player->C_MoveTowards(wellSA->node->Position() + kTurnOff);
    co_await player->C_MoveTowards(wellSA->node->Position());
    player->FaceRight();
    if (isRope && isBucket) {
        co_await EndOfFrame();
        player->node->SetActive(false);
        co_await wellSA->Play(0, "play");
        gameManager->LoadNextScene();
    } else {
        co_await bubbleSA->Play(0, "play");
        player->UnFreez();
    }
}
