/*
 * Models a row of cells that a crank charges and time drains. The state is the index of the cell
 * in use and that cell's charge; cells below it are full and those above it empty. C_Puzzle turns
 * both into the gauge's value and the lights, C_Rotate fills while the crank is held, and
 * C_EndRotate settles the crank after release. Draining resumes only when isActive is false again.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/EnergyPuzzleCaveInsideLocomotive.h"

COMPONENT(EnergyPuzzleCaveInsideLocomotive);

namespace {

constexpr float kCellDrainRate = 0.125f;
constexpr float kDimmestLight = 0.3f;
constexpr float kFullTurn = 360;
/// Let go beyond it, the crank finishes its turn rather than springing back.
constexpr float kTippingAngle = 270;

constexpr float kAudibleRise = 0.00001f;
constexpr float kWhirrSwellRate = 3;
constexpr float kWhirrFadeSeconds = 0.3f;
constexpr float kChargedPitch = 0.85f;
constexpr float kChargedVolume = 0.5f;

}  // namespace

void EnergyPuzzleCaveInsideLocomotive::Describe(Fields& fields) {
    LeverGauge::Describe(fields);
    FIELDS(energysT, lightsT, audioSource);
}

void EnergyPuzzleCaveInsideLocomotive::Start() {
    // Both lists are filled before the base class starts, as the routines here index or walk them.
    energyImageList = energysT->GetAllInChildren<Image>();
    lightList = lightsT->GetAllInChildren<Light2D>();
    LeverGauge::Start();
    GaugeSound::Silence(*audioSource);
}

Routine EnergyPuzzleCaveInsideLocomotive::C_Puzzle() {
    while (true) {
        if (!isActive) Drain();
        // With index 2 and a charge of 0.5, this is two and a half cells' worth.
        value = (localValue + energyIndex) * kCellWorth;
        for (Light2D* light : lightList) light->intensity = Lerp(kDimmestLight, 1.0f, Clamp01(value));
        co_await NextFrame();
    }
}

void EnergyPuzzleCaveInsideLocomotive::Drain() {
    // A full cell lasts 8 seconds. The lowest one stays at 0, with none below to move on to.
    SetCharge(Clamp01(localValue - kCellDrainRate * Time::Delta()));
    if (localValue > 0 || energyIndex == 0) return;
    --energyIndex;
    // Follows the decrement because SetCharge paints the cell at energyIndex; the emptied one
    // keeps its opacity of 0.
    SetCharge(1);
}

void EnergyPuzzleCaveInsideLocomotive::SetCharge(float charge) {
    localValue = charge;
    energyImageList[energyIndex]->color = Color::White(charge);
}

Routine EnergyPuzzleCaveInsideLocomotive::C_Rotate() {
    float startCharge = localValue;
    while (true) {
        // Only a forward turn counts; pulling back moves neither crank nor charge.
        if (const float proposed = ProposedAngle(); proposed > leverT->LocalAngle()) {
            leverT->SetLocalAngle(proposed);
            if (proposed >= kFullTurn) {
                // Fills the cell before the index moves on, or it would stay at its last partial
                // charge.
                SetCharge(1);
                if (energyIndex == kTopCell) co_return VolumeChange(kChargedPitch, kChargedVolume, kWhirrFadeSeconds);
                ++energyIndex;
                startCharge = 0;
            }
            // A cell that began at 0.4 is at 0.7 after half a turn, and full after a whole one.
            SetCharge(Lerp(startCharge, 1.0f, SmoothStep(leverT->LocalAngle() / kFullTurn)));
        }
        FollowChargeWithSound();
        co_await NextFrame();
    }
}

void EnergyPuzzleCaveInsideLocomotive::FollowChargeWithSound() {
    // The exchange stores the current value and yields the previous one, so this compares two
    // successive calls.
    const bool isRising = value - std::exchange(oldValue, value) > kAudibleRise;
    audioSource->pitch = MoveTowards(audioSource->pitch, isRising ? 1 : GaugeSound::kRestingPitch, Time::Delta());
    audioSource->volume = MoveTowards(audioSource->volume, isRising ? 1 : 0, kWhirrSwellRate * Time::Delta());
}

void EnergyPuzzleCaveInsideLocomotive::OnReleased() {
    returning = StartRoutine(C_EndRotate());
    // FollowChargeWithSound runs only inside the turning routine, so the fade to silence needs one
    // of its own.
    VolumeChange(GaugeSound::kRestingPitch, 0, kWhirrFadeSeconds);
}

Routine EnergyPuzzleCaveInsideLocomotive::C_EndRotate() {
    const Ref<Image> cell = energyImageList[energyIndex];
    const float startAngle = leverT->LocalAngle();
    // Let go at 300, the crank goes on to 360 in a sixth of a second and fills the cell; at 180 it
    // returns in half a second and the charge stays.
    const bool finishesTurn = startAngle > kTippingAngle;
    const float endAngle = finishesTurn ? kFullTurn : 0;
    const float startAlpha = cell->Alpha();
    const float endAlpha = finishesTurn ? 1 : localValue;

    co_await LateTween(std::abs(endAngle - startAngle) / kFullTurn, [&](float t) {
        leverT->SetLocalAngle(Mix(startAngle, endAngle, SmoothStep(t)));
        cell->SetAlpha(Mix(startAlpha, endAlpha, SmoothStep(t)));
    });
    // The tween changed only the image, so the charge is settled here, before draining is allowed
    // again.
    SetCharge(endAlpha);
    isActive = false;
}

void EnergyPuzzleCaveInsideLocomotive::VolumeChange(float endPitch, float endVolume, float seconds) {
    RestartRoutine(volumeChange, GaugeSound::C_VolumeChange(audioSource, endPitch, endVolume, seconds));
}
