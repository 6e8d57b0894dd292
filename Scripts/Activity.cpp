/*
 * Walks the hero to an optional spot, hides him while the scene's rig plays one animation, then
 * walks him back and returns control.
 */
#include "Scripts/Activity.h"

COMPONENT(Activity);

void Activity::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(activitySA, activityAnimation, Optional(moveTargetT), isRightLook);
}

void Activity::StartAction() {
    StartRoutine(C_Action());
}

Routine Activity::C_Action() {
    goCollider->SetEnabled(false);
    player->Freez();
    player->node->SetLocalScale(1);

    // Read before the first walk, because the second one has to end here.
    const Vec2 oldPos = player->node->Position();
    if (moveTargetT) co_await player->C_MoveTowards(moveTargetT->Position());

    playerSA->node->SetActive(false);
    co_await activitySA->Play(1, activityAnimation);
    playerSA->node->SetActive(true);

    if (moveTargetT) co_await player->C_MoveTowards(oldPos);
    player->SetSize(1);
    player->Face(isRightLook);
    player->UnFreez();
    goCollider->SetEnabled(true);
}
