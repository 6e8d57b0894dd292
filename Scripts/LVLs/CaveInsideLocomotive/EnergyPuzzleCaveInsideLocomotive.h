#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

/// The dynamo: three cells that drain one after another, and a crank whose every counter-clockwise turn fills one.
class EnergyPuzzleCaveInsideLocomotive final : public LeverGauge {
public:
    static constexpr int kTopCell = 2;
    static constexpr float kCellWorth = 0.33f;

    /// The parents of the cells, whose alpha shows their charge, and of the lights that they feed.
    Ref<Node> energysT;
    Ref<Node> lightsT;
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override;
    void Start() override;
    Routine C_Puzzle() override;

private:
    void OnGrabbed() override { returning.Stop(); }
    void OnReleased() override;
    Routine C_Rotate() override;
    Routine C_EndRotate();

    void Drain();
    void SetCharge(float charge);
    void FollowChargeWithSound();
    void VolumeChange(float endPitch, float endVolume, float seconds);

    List<Ref<Image>> energyImageList;
    List<Ref<Light2D>> lightList;
    /// The cell in use, and its charge. Those below it are full and those above it empty.
    int energyIndex = kTopCell;
    float localValue = 1;
    float oldValue = 1;
    RoutineHandle returning;
    RoutineHandle volumeChange;
};
