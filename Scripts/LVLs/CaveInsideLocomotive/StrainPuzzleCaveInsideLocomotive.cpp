/*
 * Lowers the steam slider while it is left alone and lets the player push it back up. The slider's
 * changes reach the value through ResetStrain, while press and release set isActive, which pauses
 * C_Puzzle, and swap the particles and the hiss.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/StrainPuzzleCaveInsideLocomotive.h"

COMPONENT(StrainPuzzleCaveInsideLocomotive);

namespace {

constexpr float kStrainDrainSeconds = 40;
constexpr float kHissRiseSeconds = 0.3f;
constexpr float kHissFallSeconds = 1;

}  // namespace

void StrainPuzzleCaveInsideLocomotive::Describe(Fields& fields) {
    Gauge::Describe(fields);
    FIELDS(normalT, resetT, audioSource);
    fields.Operation("OnPointerDown", [this] { OnPointerDown(); });
    fields.Operation("OnPointerUp", [this] { OnPointerUp(); });
}

void StrainPuzzleCaveInsideLocomotive::Start() {
    indicatorSlider = node->GetInChildren<Slider>();
    // ResetStrain keeps the higher value, so dragging down drains nothing: from 0.8 to 0.2 leaves
    // 0.8, and the slider returns there after release.
    indicatorSlider->onValueChanged.Add(this, [this](float v) { ResetStrain(v); });
    Gauge::Start();
    normalPSList = normalT->GetAllInChildren<ParticleSystem>();
    resetPSList = resetT->GetAllInChildren<ParticleSystem>();
    GaugeSound::Silence(*audioSource);
}

void StrainPuzzleCaveInsideLocomotive::OnPointerDown() {
    isActive = true;
    for (ParticleSystem* ps : normalPSList) ps->Stop();
    for (ParticleSystem* ps : resetPSList) ps->Play();
    VolumeChange(1, 1, kHissRiseSeconds);
}

void StrainPuzzleCaveInsideLocomotive::OnPointerUp() {
    isActive = false;
    for (ParticleSystem* ps : normalPSList) ps->Play();
    for (ParticleSystem* ps : resetPSList) ps->Stop();
    VolumeChange(GaugeSound::kRestingPitch, 0, kHissFallSeconds);
}

Routine StrainPuzzleCaveInsideLocomotive::C_Puzzle() {
    while (true) {
        // While it is held, the slider isn't written either, which would pull it out of the
        // player's hand.
        if (!isActive) {
            value = Clamp01(value - Time::Delta() / kStrainDrainSeconds);
            indicatorSlider->SetValue(value);
        }
        co_await NextFrame();
    }
}

void StrainPuzzleCaveInsideLocomotive::VolumeChange(float endPitch, float endVolume, float seconds) {
    // Replaces the fade in progress, so that two never write to the source at once. The new one
    // starts from the current pitch and volume, without a jump after a short press.
    RestartRoutine(volumeChange, GaugeSound::C_VolumeChange(audioSource, endPitch, endVolume, seconds));
}
