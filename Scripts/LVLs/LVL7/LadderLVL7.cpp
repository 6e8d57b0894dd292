/*
 * Moves the hero between the two floors by hiding him, playing the climb on the ladder's rig and
 * putting him back at the other end. Both ends share StepOff, which also swaps the floors' ground.
 * The way down needs available, which the water hole sets when its jet stops the robot.
 */
#include "Scripts/LVLs/LVL7/LadderLVL7.h"

COMPONENT(LadderLVL7);
COMPONENT(BottomLadderLVL7);

void LadderEndLVL7::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(stairsSA, endPointT, topNode, bottomNode);
}

void LadderEndLVL7::StepOff(bool atTop) {
    // Without a mix, or the rig's Quorin would linger beside the real one.
    stairsSA->Play(0, "idle").SetMix(0);
    player->node->SetPosition(endPointT->Position());
    player->node->SetActive(true);
    topNode->SetActive(atTop);
    bottomNode->SetActive(!atTop);
}

void LadderLVL7::Describe(Fields& fields) {
    LadderEndLVL7::Describe(fields);
    FIELDS(bubbleSA, available);
}

void LadderLVL7::StartAction() {
    Engage(Direction::Left);
    StartRoutine(Action());
}

Routine LadderLVL7::Action() {
    if (available) {
        co_await EndOfFrame();
        player->node->SetActive(false);
        co_await stairsSA->Play(0, "down");
        StepOff(false);
    } else {
        // Refused: the bubble plays and he stays where he is, free to try again.
        co_await bubbleSA->Play(0, "play");
    }
    Release();
}

void BottomLadderLVL7::Start() {
    ActionObject::Start();
    // The level begins on the upper floor, so the lower ground goes off.
    bottomNode->SetActive(false);
}

void BottomLadderLVL7::StartAction() {
    Engage(Direction::Right);
    StartRoutine(Action());
}

Routine BottomLadderLVL7::Action() {
    co_await EndOfFrame();
    player->node->SetActive(false);
    // Clears the rig's idle pose so that nothing blends into the climb.
    stairsSA->Empty(0, 0);
    const TrackEntry climb = stairsSA->Play(0, "up");
    climb.SetMix(0);
    co_await climb;
    StepOff(true);
    Release();
}
