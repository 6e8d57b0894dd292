#include "Scripts/LVLs/LVL6/DoorLVL6.h"

COMPONENT(DoorLVL6);

namespace {

constexpr float kKeySettleSeconds = 0.5f;
constexpr float kKeyWindowSeconds = 2.5f;
constexpr float kLastLookSeconds = 0.7f;
constexpr float kKeylessLookSeconds = 1.5f;

}  // namespace

void DoorLVL6::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(keyKepperSA, keyBeeTriggerCollider, Optional(tapRhythm));
}

void DoorLVL6::Start() {
    ActionObject::Start();
    keyBeeTriggerCollider->SetEnabled(false);
    keyMarker = keyBeeTriggerCollider->node->GetInChildren<ActiveAreaIcon>();
}

void DoorLVL6::InviteTap(bool isInviting, bool counted) {
    if (counted && tapRhythm) tapRhythm->Count(1);
    TapRhythm::Invite(keyMarker.Get(), tapRhythm.Get(), isInviting);
}

void DoorLVL6::StartAction() {
    goCollider->SetEnabled(false);
    player->Freez();
    StartRoutine(Action());
}

Routine DoorLVL6::Action() {
    co_await playerSA->Play(1, "knock_knock");
    const TrackEntry look = keyKepperSA->Play(0, "show");
    // His key swings out only as the bee may take it, so that the sight of it is the moment to tap. Once she has it,
    // he only looks out, and goes in again without it.
    const bool keyless = beeAction;
    if (!keyless) keyKepperSA->Queue(0, "offer", false);
    co_await look;

    if (keyless) {
        co_await Seconds(kKeylessLookSeconds);
    } else {
        co_await Seconds(kKeySettleSeconds);
        keyBeeTriggerCollider->SetEnabled(true);
        InviteTap(true);
        co_await Seconds(kKeyWindowSeconds);
        if (beeAction) co_return;  // the bee's errand releases the hero
        keyBeeTriggerCollider->SetEnabled(false);
        InviteTap(false);
        co_await Seconds(kLastLookSeconds);
    }

    if (keyless) keyKepperSA->Play(1, "keyless");
    co_await keyKepperSA->Play(0, "hide");
    if (keyless) keyKepperSA->Empty(1, 0);
    player->UnFreez();
    ColliderEnable();
}
