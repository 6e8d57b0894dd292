/*
 * Starts a visit once, with the hero frozen, and leaves it to the derived Action to call SendBee,
 * then C_RecallBee, and to unfreeze him.
 */
#include "Scripts/LVLs/LVL2/OwlVisit.h"

void OwlVisit::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(skeletonAnimationOwl, circleTargetBeeT);
}

void OwlVisit::Start() {
    ActionObjectBee::Start();
    beeCircleTarget = circleTargetBeeT->Get<BeeCircleTarget>();
}

void OwlVisit::StartAction() {
    goCollider->SetEnabled(false);
    player->Freez();
    bee->ActiveBee();
    StartRoutine(Action());
}

void OwlVisit::SendBee() {
    // A second call before the speed is restored would save kChaseSpeed as the bee's own.
    beeDefSpeed = std::exchange(bee->speed, kChaseSpeed);
    player->Direction(skeletonAnimationOwl->node->Position().x);
    playerSA->Play(kGazeTrack, "look_up_start");
    beeDefTarget = std::exchange(bee->target, circleTargetBeeT);
}

Routine OwlVisit::C_RecallBee() {
    bee->target = beeDefTarget;
    co_await playerSA->Play(kGazeTrack, "look_up_end");
    playerSA->ClearTrack(kGazeTrack);
}
