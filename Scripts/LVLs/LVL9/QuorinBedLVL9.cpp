/*
 * Toggles the hero between lying in the bed and standing beside it, one change for each use.
 * Getting in hides his own figure, turns the walkable nodes off and lends the bee another target,
 * and getting out undoes this. The bed's collider is off while either animation plays, so no
 * change can begin before the last one has ended.
 */
#include "Scripts/LVLs/LVL9/QuorinBedLVL9.h"

COMPONENT(QuorinBedLVL9);

void QuorinBedLVL9::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(quorinBedSA, mainNode, otherNodes, badBigSleepBeeCollider, beeTarget);
}

void QuorinBedLVL9::Start() {
    ActionObject::Start();
    bee = Bee::Instance;
    badBigSleepBeeCollider->SetEnabled(false);
}

void QuorinBedLVL9::StartAction() {
    goCollider->SetEnabled(false);
    StartRoutine(inside ? OutsideAction() : InsideAction());
    inside = !inside;
}

Routine QuorinBedLVL9::InsideAction() {
    playerSA->node->SetActive(false);
    SetWalkable(false);
    // Keeps the bee's former target for OutsideAction to give back.
    defBeeTarget = std::exchange(bee->target, beeTarget);
    co_await quorinBedSA->Play(0, "in_bed");

    badBigSleepBeeCollider->SetEnabled(true);
    goCollider->SetEnabled(true);
}

Routine QuorinBedLVL9::OutsideAction() {
    badBigSleepBeeCollider->SetEnabled(false);
    bee->target = defBeeTarget;
    co_await quorinBedSA->Play(0, "out_bed");

    quorinBedSA->Play(0, "idle");
    player->FaceRight();
    playerSA->node->SetActive(true);
    SetWalkable(true);
    goCollider->SetEnabled(true);
}

void QuorinBedLVL9::SetWalkable(bool isWalkable) {
    mainNode->SetActive(isWalkable);
    for (Node* band : otherNodes) band->SetActive(isWalkable);
}
