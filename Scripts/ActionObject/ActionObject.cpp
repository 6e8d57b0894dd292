/*
 * Tracks whether the hero is inside the trigger and fades the marker to match. Freezing and
 * unfreezing change only the marker and leave the flag alone, so the marker can return if he is
 * still inside.
 */
#include "Scripts/ActionObject/ActionObject.h"

#include "Scripts/GameManager/GameEventManager.h"

COMPONENT(ActionObject);

void ActionObject::Describe(Fields& fields) {
    FIELDS(isHide, Optional(targetTransform));
}

void ActionObject::Awake() {
    activeAreaIcon = node->GetInChildren<ActiveAreaIcon>();
    goCollider = node->Get<Collider>();
    // Without `isHide` nothing is subscribed, so freezing leaves the marker as it is.
    if (!isHide) return;
    GameEventManager::OnPlayerUnFrized.Add(this, &ActionObject::Show);
    GameEventManager::OnPlayerFrized.Add(this, &ActionObject::Hide);
}

void ActionObject::Start() {
    player = Player::Instance;
    playerSA = player->node->GetInChildren<Skeleton>();
}

void ActionObject::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    isPlayerInside = true;
    activeAreaIcon->Alpha(1);
}

void ActionObject::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    isPlayerInside = false;
    activeAreaIcon->Alpha(0);
}

void ActionObject::StartAction() {
    Log::Info("Action");
}

void ActionObject::Show() {
    // Unfreezing reaches every subscribed object, wherever the hero is.
    if (isPlayerInside) activeAreaIcon->Alpha(1);
}

void ActionObject::Hide() {
    if (isPlayerInside) activeAreaIcon->Alpha(0);
}
