/*
 * Plays a winch that answers to repeated taps. The first StartAction starts C_Action and later
 * ones only add to activationCount, which is judged when C_FirstTurn has ended: too few taps and
 * the winch springs back, enough and it winds two stages further. There isHook, which
 * SpacePuzzleMill::Win sets, decides whether the machine stays down. Wind moves the machine and
 * the gear alongside the animations that C_Action awaits.
 */
#include "Scripts/LVLs/Mill/LeverageTriggerMill.h"

COMPONENT(LeverageTriggerMill);

namespace {

// Indexed by stage, so the stages given to Wind must lie between 0 and 3.
constexpr float kStageHeights[] = {6.6f, 4.4f, 2.2f, 0};
constexpr float kStageAngle = -120;
constexpr int kTapsNeeded = 4;
constexpr float kUrgentPulse = 0.1f;
constexpr float kJerkSeconds = 0.333f;
constexpr float kJerkPitch = 1.5f;

/// Barely moves the value until the time is up, and then sets it.
Routine C_Creep(Ref<AudioSource> source, float AudioSource::*field, float end, float seconds) {
    float value = (*source).*field;
    co_await Tween(seconds, [&](float t) {
        // The frame time is eased, not t: at 60 frames a second the share is about 0.0008, so a
        // 2-second change covers under a tenth of the gap before it jumps to the end.
        value = t < 1 ? Lerp(value, end, SmoothStep(Time::Delta())) : end;
        (*source).*field = value;
    });
}

}  // namespace

void LeverageTriggerMill::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(leverageSA, flyMachineT, gearT, flyMachineTriggerGO, leverageAS, Optional(tapRhythm));
}

void LeverageTriggerMill::Start() {
    ActionObjectBee::Start();
    activeAreaIcon = actionObjectGO->GetInChildren<ActiveAreaIcon>();
    actionObjectCollider = node->Get<Collider>();
    flyMachineTriggerGO->SetActive(false);
}

void LeverageTriggerMill::StartAction() {
    // Tests the count before this tap, so the tap that starts the routine is already the first of
    // the four.
    if (activationCount++ == 0) StartRoutine(C_Action());
    if (tapRhythm) tapRhythm->Count(activationCount);
}

Routine LeverageTriggerMill::C_Action() {
    player->Freez();
    co_await player->C_MoveTowards(leverageSA->node->Position());
    player->FaceLeft();
    co_await EndOfFrame();

    player->skeletonAnimation->node->SetActive(false);
    leverageSA->timeScale = 1;
    co_await leverageSA->Play(0, "take");
    co_await C_FirstTurn();

    if (activationCount < kTapsNeeded) {
        co_await C_SpringBack(1);
    } else {
        StartRoutine(C_PitchChange(leverageAS, 0.9f, 2));
        Wind(1, 2, 3);
        // The first turn pairs spin at scale 1 with 2 seconds of winding. At 0.666 such a spin
        // lasts 3 seconds and at 0.5 it lasts 4, in step with the times given to Wind.
        leverageSA->timeScale = 0.666f;
        co_await leverageSA->Play(0, "spin");

        StartRoutine(C_PitchChange(leverageAS, 0.8f, 1));
        Wind(2, 3, 4);
        leverageSA->timeScale = 0.5f;
        co_await leverageSA->Play(0, "spin");

        leverageSA->timeScale = 1;
        // With the hook the machine stays at height 0 and the collider is shut, so the winch has
        // done its work; without it all three stages are undone.
        if (isHook) {
            flyMachineTriggerGO->SetActive(true);
            goCollider->SetEnabled(false);
            co_await leverageSA->Play(0, "back");
        } else {
            co_await C_SpringBack(3);
        }
    }

    // Cleared only after the winch has sprung back, since a tap at count 0 would start a second
    // C_Action beside this one.
    activationCount = 0;
    leverageAS->Stop();
    leverageSA->Play(0, "idle");
    player->UnFreez();
}

Routine LeverageTriggerMill::C_FirstTurn() {
    activeAreaIcon->seconds = kUrgentPulse;
    activeAreaIcon->Alpha(1);
    actionObjectCollider->SetEnabled(true);
    if (tapRhythm) tapRhythm->Show(true);
    leverageAS->pitch = 1;
    leverageAS->Play();
    StartRoutine(C_ValumeChange(leverageAS, 1, 0.2f));
    Wind(0, 1, 2);
    co_await leverageSA->Play(0, "spin");

    activeAreaIcon->seconds = 1;
    activeAreaIcon->Alpha(0);
    actionObjectCollider->SetEnabled(false);
    if (tapRhythm) tapRhythm->Show(false);
}

Routine LeverageTriggerMill::C_SpringBack(int fromStage) {
    leverageAS->pitch = kJerkPitch;
    // From stage 3 it goes 3 to 2, 2 to 1 and 1 to 0, a third of a second each, and only the first
    // step has the animation that begins the return.
    for (int stage = fromStage; stage > 0; --stage) {
        Wind(stage, stage - 1, kJerkSeconds);
        const char* const animation = stage == fromStage ? "back_reverse_spin" : "reverse_spin";
        co_await leverageSA->Play(0, animation);
    }
}

void LeverageTriggerMill::Wind(int fromStage, int toStage, float seconds) {
    // Both moves are started and not awaited, so the caller can wait for the animation. From stage
    // 1 to 2 the machine goes from 4.4 to 2.2 and the gear from -120 to -240 degrees.
    StartRoutine(C_MoveTowards(flyMachineT, kStageHeights[fromStage], kStageHeights[toStage], seconds));
    StartRoutine(C_Rotate(gearT, kStageAngle * static_cast<float>(fromStage), kStageAngle * static_cast<float>(toStage),
                          seconds));
}

Routine LeverageTriggerMill::C_MoveTowards(Ref<Node> itemT, float startY, float endY, float seconds) {
    const float x = itemT->LocalPosition().x;
    return C_ValueChange(
        startY, endY, seconds,
        [=](float y) {
            itemT->SetLocalPosition({x, y});
        },
        Easing::Linear);
}

Routine LeverageTriggerMill::C_Rotate(Ref<Node> itemT, float startAngle, float endAngle, float seconds) {
    return C_ValueChange(
        startAngle, endAngle, seconds, [=](float angle) { itemT->SetAngle(angle); }, Easing::Linear);
}

Routine LeverageTriggerMill::C_ValumeChange(Ref<AudioSource> audioSource, float endValume, float seconds) {
    return C_Creep(audioSource, &AudioSource::volume, endValume, seconds);
}

Routine LeverageTriggerMill::C_PitchChange(Ref<AudioSource> audioSource, float endValue, float seconds) {
    return C_Creep(audioSource, &AudioSource::pitch, endValue, seconds);
}
