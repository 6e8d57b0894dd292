/*
 * Offers an interaction by switching a marker and a tap collider together. Trigger and freeze
 * events all lead to Show or Hide, which check IsOffered instead of relying on the event alone.
 * The player's `isFreezed` must therefore be up to date before the freeze events are raised.
 */
#include "Scripts/ActionObject/ShowActionObjectBee.h"

#include "Scripts/GameManager/GameEventManager.h"

COMPONENT(ShowActionObjectBee);

void ShowActionObjectBee::Describe(Fields& fields) {
    FIELDS(isHide);
}

void ShowActionObjectBee::Awake() {
    activeAreaIcon = node->GetInChildren<ActiveAreaIcon>();
    actionObjectCollider = node->Child(0)->Get<Collider>();
    // Off until Show enables it, so the object cannot be tapped before the hero arrives.
    actionObjectCollider->SetEnabled(false);
}

void ShowActionObjectBee::Start() {
    GameEventManager::OnPlayerUnFrized.Add(this, &ShowActionObjectBee::Show);
    GameEventManager::OnPlayerFrized.Add(this, &ShowActionObjectBee::Hide);
}

void ShowActionObjectBee::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    isActive = true;
    Show();
}

void ShowActionObjectBee::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    // Cleared before the call, because Hide does nothing while the object is still offered.
    isActive = false;
    Hide();
}

bool ShowActionObjectBee::IsOffered() const {
    return isActive && !(isHide && Player::Instance->isFreezed);
}

void ShowActionObjectBee::Show() {
    if (!IsOffered() || !node->ActiveInHierarchy()) return;
    activeAreaIcon->Alpha(1);
    actionObjectCollider->SetEnabled(true);
}

void ShowActionObjectBee::Hide() {
    // Also while the zone is being switched off, or it would come back tappable from anywhere.
    if (IsOffered()) return;
    activeAreaIcon->Alpha(0);
    actionObjectCollider->SetEnabled(false);
}
