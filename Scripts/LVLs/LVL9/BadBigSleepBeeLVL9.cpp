/*
 * Runs a two-tap scene in which the bee pesters the sleeper until his key drops. The wakeUp handle
 * tells the taps apart: if it is empty, Action starts, and if it is set, the tap stops Action and
 * starts ActionKey. Both begin with C_Pester and end in ReleaseInBed, which gives back what was
 * changed. The lamp follows events in the sleeper's animation, not the taps.
 */
#include "Scripts/LVLs/LVL9/BadBigSleepBeeLVL9.h"

COMPONENT(BadBigSleepBeeLVL9);

namespace {

constexpr float kPesterSpeed = 6;
constexpr float kFirstPesterSeconds = 3;
constexpr float kSecondPesterSeconds = 1;
constexpr float kSecondTapWindow = 2;
constexpr float kLitShadowAlpha = 0.1f;

constexpr Vec2 kKeyDrop{0, -0.4f};
constexpr float kKeyDropDelay = 5;
constexpr float kKeyDropSeconds = 0.5f;
constexpr float kKeyRestSeconds = 1;

}  // namespace

void BadBigSleepBeeLVL9::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(badBigSleepSA, keyT, circleTargetBeeT, getKeyBeeCollider, quorinBedCollider, roomShadowSR, bonusButton,
           Optional(tapRhythm));
}

void BadBigSleepBeeLVL9::Start() {
    ActionObjectBee::Start();
    activeAreaIcon = actionObjectGO->GetInChildren<ActiveAreaIcon>();
    getKeyBeeCollider->SetEnabled(false);
    beeDefSpeed = bee->speed;
    bonusButton->interactable = false;
    badBigSleepSA->onEvent.Add(this, &BadBigSleepBeeLVL9::HandleEvent);
}

void BadBigSleepBeeLVL9::StartAction() {
    bee->ActiveBee();
    if (wakeUp) {
        // Without the stop, Action would go on to settle him and release the hero in the middle of
        // the second wake-up.
        wakeUp.Stop();
        if (tapRhythm) tapRhythm->Count(1);
        // The stopped routine no longer reaches its own call that ends the invitation.
        InviteTap(false);
        StartRoutine(ActionKey());
    } else {
        wakeUp = StartRoutine(Action());
    }
}

void BadBigSleepBeeLVL9::HandleEvent(const TrackEntry&, const std::string& event) {
    if (event == "light_on") SetLight(true);
    if (event == "light_off") SetLight(false);
}

void BadBigSleepBeeLVL9::SetLight(bool isOn) {
    roomShadowSR->SetAlpha(isOn ? kLitShadowAlpha : 1);
    // The bonus can be pressed only while the lamp is lit.
    bonusButton->interactable = isOn;
}

Routine BadBigSleepBeeLVL9::Action() {
    quorinBedCollider->SetEnabled(false);
    co_await C_Pester(kFirstPesterSeconds);
    co_await badBigSleepSA->Play(0, "wake_up1");

    badBigSleepSA->Loop(0, "wake_up1_loop");
    // The collider is on for these two seconds only, so a tap that finds wakeUp set falls within
    // this window.
    goCollider->SetEnabled(true);
    InviteTap(true);
    co_await Seconds(kSecondTapWindow);

    InviteTap(false);
    goCollider->SetEnabled(false);
    co_await badBigSleepSA->Play(0, "wake_up1_end");

    goCollider->SetEnabled(true);
    ReleaseInBed();
    // Makes the next tap count as a first one again.
    wakeUp = {};
}

Routine BadBigSleepBeeLVL9::ActionKey() {
    co_await C_Pester(kSecondPesterSeconds);
    // Runs beside the animation and takes 6.5 seconds: 5 of delay, 0.5 of falling and 1 of rest.
    StartRoutine(ShowKey());
    // It must end before `ShowKey` does, which switches this object off.
    co_await badBigSleepSA->Play(0, "wake_up2");
    badBigSleepSA->Loop(0, "wake_up2_loop");
}

void BadBigSleepBeeLVL9::InviteTap(bool isInviting) {
    TapRhythm::Invite(activeAreaIcon.Get(), tapRhythm.Get(), isInviting);
}

// Restores only the bee's target. The hero stays frozen, the collider off and the bee fast until
// the caller changes that.
Routine BadBigSleepBeeLVL9::C_Pester(float seconds) {
    player->Freez();
    goCollider->SetEnabled(false);
    bee->speed = kPesterSpeed;
    const Ref<Node> beeDefTarget = std::exchange(bee->target, circleTargetBeeT);
    co_await Seconds(seconds);
    bee->target = beeDefTarget;
}

Routine BadBigSleepBeeLVL9::ShowKey() {
    const Vec2 start = keyT->Position();
    co_await Seconds(kKeyDropDelay);
    co_await Tween(kKeyDropSeconds, [&](float t) { keyT->SetPosition(Mix(start, start + kKeyDrop, t)); });
    co_await Seconds(kKeyRestSeconds);

    // The key can be tapped from here on. This and the release must come before the object is
    // switched off.
    getKeyBeeCollider->SetEnabled(true);
    ReleaseInBed();
    actionObjectGO->SetActive(false);
}

void BadBigSleepBeeLVL9::ReleaseInBed() {
    quorinBedCollider->SetEnabled(true);
    bee->speed = beeDefSpeed;
    player->UnFreez();
    playerSA->node->SetActive(false);
}
