/*
 * Runs the projector from two separate states: `isPower`, which comes from outside through
 * SetPower, and `isON`, which the hero flips in C_Action. The hologram is faded in when both hold,
 * and faded out when either is lost. Losing power leaves `isON` alone, so a projector that was on
 * lights up again by itself when power returns. Start hides everything, so the switch cannot be
 * used until the first SetPower(true).
 */
#include "Scripts/LVLs/Airplane/Puzzle/Holograf/SwitchTriggerAirplane.h"

COMPONENT(SwitchTriggerAirplane);

namespace {

constexpr float kHologramFadeSeconds = 1;

}  // namespace

void SwitchTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(targetPosT, holografSA, holografPuzzleTriggerGO, buttonSR, buttonSpriteArray);
}

void SwitchTriggerAirplane::Start() {
    ActionObjectBee::Start();
    hologramCG = holografSA->node->GetInChildren<CanvasGroup>();
    hologramCG->alpha = 0;
    hologramCG->node->SetActive(false);
    buttonSR->sprite = buttonSpriteArray[0];
    buttonSR->node->SetActive(false);
    holografPuzzleTriggerGO->SetActive(false);
    actionObjectGO->SetActive(false);
}

void SwitchTriggerAirplane::SetPower(bool hasPower) {
    // The projector runs it: the socket box and the switch itself may both be off before it ends.
    if (hasPower != isPower) holografSA->RestartRoutine(powerChange, C_SetPower(hasPower));
}

Routine SwitchTriggerAirplane::C_SetPower(bool hasPower) {
    isPower = hasPower;
    buttonSR->node->SetActive(isPower);
    if (isPower) {
        actionObjectGO->SetActive(true);
        if (isON) co_await C_HolografON();
    } else {
        // The hologram fades first and the switch goes last; with the switch off there is nothing
        // to fade.
        if (isON) co_await C_HolografOFF();
        actionObjectGO->SetActive(false);
    }
}

Routine SwitchTriggerAirplane::C_Action() {
    constexpr int kGestureTrack = 3;
    constexpr float kReachSeconds = 0.7f, kLetGoSeconds = 0.2f;

    co_await player->C_MoveTowards(targetPosT->Position());
    player->FaceRight();
    player->skeletonAnimation->Play(kGestureTrack, "take_stone");
    co_await Seconds(kReachSeconds);
    // This waits for the whole change, so the hero keeps his hand out and stays held until the
    // hologram has finished fading.
    co_await C_ChangeSwitch(!isON);
    player->skeletonAnimation->Empty(kGestureTrack, kLetGoSeconds);
    player->UnFreez();
}

Routine SwitchTriggerAirplane::C_ChangeSwitch(bool on) {
    if (on == isON) co_return;
    isON = on;
    buttonSR->sprite = buttonSpriteArray[isON ? 1 : 0];
    Routine change = isON ? C_HolografON() : C_HolografOFF();
    co_await std::move(change);
}

Routine SwitchTriggerAirplane::C_HolografON() {
    const TrackEntry warmUp = holografSA->Play(0, "on");
    hologramCG->node->SetActive(true);
    // The fade runs beside the "on" animation, whose entry is kept and awaited below, so the
    // method lasts as long as the longer of the two. The console's trigger appears only once the
    // hologram is fully visible.
    co_await C_AlphaChange(hologramCG, 1, kHologramFadeSeconds);
    holografPuzzleTriggerGO->SetActive(true);
    const bool warmed = co_await warmUp;
    // If the wait yields false, track 0 is left as it is and the loop does not start.
    if (warmed) holografSA->Loop(0, "on_loop");
}

Routine SwitchTriggerAirplane::C_HolografOFF() {
    holografSA->Play(0, "off");
    co_await C_AlphaChange(hologramCG, 0, kHologramFadeSeconds);
    hologramCG->node->SetActive(false);
    holografPuzzleTriggerGO->SetActive(false);
}
