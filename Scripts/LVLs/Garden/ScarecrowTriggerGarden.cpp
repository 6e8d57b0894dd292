/*
 * Counts taps while "shake_start" plays and, when it ends, chooses the short or the long shake by
 * them. The first long shake also drives the crows off, opens the beds and the second walking
 * zone, and changes the gardener's bubble. The handle `shake` doubles as the sign that a shake is
 * running, and CrowsGarden waits on it before crow 0 returns.
 */
#include "Scripts/LVLs/Garden/ScarecrowTriggerGarden.h"

COMPONENT(ScarecrowTriggerGarden);

namespace {

/// Between the tap that starts a shake and the one that makes it long.
constexpr int kCountedTaps = 2;
constexpr float kUrgentPulse = 0.1f, kCalmPulse = 1;

}  // namespace

void ScarecrowTriggerGarden::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(scarecrowSA, crowsGarden, bubbleTrigger, secondNodeMoveZoneGO, vegatablesGarden, ambientAC, ambientAS,
           Optional(tapRhythm));
}

void ScarecrowTriggerGarden::Start() {
    ActionObject::Start();
    scarecrowSA->onEvent.Add(this, &ScarecrowTriggerGarden::OnAnimationEvent);
    secondNodeMoveZoneGO->SetActive(false);
    Navigation::Rescan();
}

void ScarecrowTriggerGarden::StartAction() {
    // The first tap starts the shake with the count at 0, the second and third raise it to 1 and
    // 2, and the fourth finds 2 and makes the shake long.
    if (activationCount >= kCountedTaps) {
        isLongShake = true;
    } else if (shake) {
        ++activationCount;
    } else {
        player->Freez();
        shake = StartRoutine(C_Action());
    }
    ShowTaps();
}

void ScarecrowTriggerGarden::ShowTaps() {
    if (tapRhythm && shake) tapRhythm->Count(1 + activationCount + (isLongShake ? 1 : 0));
}

Routine ScarecrowTriggerGarden::C_Action() {
    player->FaceRight();
    co_await EndOfFrame();
    playerSA->node->SetActive(false);
    activeAreaIcon->seconds = kUrgentPulse;
    if (tapRhythm) tapRhythm->Show(true);
    co_await scarecrowSA->Play(0, "shake_start");

    activeAreaIcon->seconds = kCalmPulse;
    if (tapRhythm) tapRhythm->Show(false);
    // Tapping ends here, before the branch, so the choice between the endings is settled.
    goCollider->SetEnabled(false);
    if (isLongShake) {
        if (!isDriveAwayCrow) DriveAwayCrow();
        co_await scarecrowSA->Play(0, "shake_long");
        co_await scarecrowSA->Play(0, "shake_end_long");
    } else {
        co_await scarecrowSA->Play(0, "shake_end");
    }
    ForgetShake();
}

// Also runs from OnDisable, so that a shake cut short does not leave its handle set or its taps
// counted towards the next one.
void ScarecrowTriggerGarden::ForgetShake() {
    shake = {};
    activationCount = 0;
    isLongShake = false;
    activeAreaIcon->seconds = kCalmPulse;
}

void ScarecrowTriggerGarden::OnAnimationEvent(const TrackEntry&, const std::string& name) {
    // The animation's event frees the hero, not the routine, so he can walk before the shake has
    // ended.
    if (name == "QuorinHide") player->UnFreez();
}

void ScarecrowTriggerGarden::DriveAwayCrow() {
    isDriveAwayCrow = true;
    ambientAS->clip = ambientAC;
    ambientAS->Play();
    bubbleTrigger->bubbleIndex = BubbleTriggerGarden::kWishBubble;
    vegatablesGarden->VegatablesON();
    secondNodeMoveZoneGO->SetActive(true);
    Navigation::Rescan();
    crowsGarden->DriveAwayCrow();
}
