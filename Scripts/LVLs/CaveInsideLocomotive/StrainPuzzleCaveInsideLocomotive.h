#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

/// The steam valve: a slider that sinks unless it is held, and is pushed back up.
class StrainPuzzleCaveInsideLocomotive final : public Gauge {
public:
    /// The parents of the particles shown while it is left alone, and while it is held.
    Ref<Node> normalT;
    Ref<Node> resetT;
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override;
    void Start() override;
    Routine C_Puzzle() override;

    /// Only ever raises `value`.
    void ResetStrain(float v) { value = std::max(value, v); }

    /// The slider's press and release.
    void OnPointerDown();
    void OnPointerUp();
    bool IsHeld() const override { return isActive; }

private:
    using Gauge::OnPointerDown;
    using Gauge::OnPointerUp;

    void VolumeChange(float endPitch, float endVolume, float seconds);

    Ref<Slider> indicatorSlider;
    List<Ref<ParticleSystem>> normalPSList;
    List<Ref<ParticleSystem>> resetPSList;
    bool isActive = false;
    RoutineHandle volumeChange;
};
