/*
 * Collects what a subclass's interaction works with: the parent zone in Awake, the shared
 * instances in Start.
 */
#include "Scripts/ActionObject/ActionObjectBee.h"

#include "Scripts/ActionObject/ShowActionObjectBee.h"

COMPONENT(ActionObjectBee);

void ActionObjectBee::Describe(Fields& fields) {
    FIELDS(Optional(targetTransform));
}

void ActionObjectBee::Awake() {
    actionObjectGO = node->Parent();
    goCollider = actionObjectGO->Get<Collider>();
}

void ActionObjectBee::Start() {
    gameManager = GameManager::Instance;
    soundManager = SoundManager::Instance;
    // Copied once, so a later change to the zone's setting does not arrive here.
    isHide = node->GetInParents<ShowActionObjectBee>()->isHide;
    player = Player::Instance;
    playerSA = player->node->GetInChildren<Skeleton>();
    bee = Bee::Instance;
    // There may be no bee, and then `beeSA` stays empty.
    if (bee) beeSA = bee->node->GetInChildren<Skeleton>();
}

void ActionObjectBee::StartAction() {
    Log::Info("Action");
}
