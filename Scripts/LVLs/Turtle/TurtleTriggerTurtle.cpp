/*
 * Freezes the hero and either lets the turtle look and show her wish, or carries him off on her
 * skeleton; both routines end by releasing him. Each visit also tells the tree hole that glasses
 * are wanted.
 */
#include "Scripts/LVLs/Turtle/TurtleTriggerTurtle.h"

COMPONENT(TurtleTriggerTurtle);

namespace {

constexpr float kPeerSeconds = 4;
constexpr float kWishSeconds = 3.2f;

}  // namespace

void TurtleTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(turtleSA, turtleBubbleSA, treeHoleTrigger, heroBoneT);
}

void TurtleTriggerTurtle::StartAction() {
    treeHoleTrigger->isGlasses = true;
    player->Freez();
    player->FaceRight();
    StartRoutine(targetTransform ? C_Action() : C_Look());
}

Routine TurtleTriggerTurtle::C_Look() {
    turtleSA->Play(0, "look");
    // Fixed waits, not the animations' ends, pace this: the hero stands still for 7.2 seconds.
    co_await Seconds(kPeerSeconds);
    turtleBubbleSA->Play(0, "play");
    co_await Seconds(kWishSeconds);
    turtleSA->Loop(0, "idle");
    player->UnFreez();
}

Routine TurtleTriggerTurtle::C_Action() {
    // Read before the move to the bone, after which `Parent()` would no longer give the old
    // parent.
    const Ref<Node> playerT = player->node, parentT = playerT->Parent();
    playerT->SetActive(false);
    playerT->SetParent(heroBoneT);
    co_await turtleSA->Play(0, "final");

    turtleSA->Loop(0, "final_sleep_loop");
    playerT->SetParent(parentT);
    playerT->SetActive(true);
    player->UnFreez();
}
