#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

/// A lever that topples, slowly at first, and is dragged upright again. Its own node stands on the pivot.
class BalancePuzzleCaveInsideLocomotive final : public LeverGauge {
public:
    /// Rises while the lever leans left and sinks while it leans right.
    Ref<Node> LadleTargetT;
    AudioClip audioClip;

    void Describe(Fields& fields) override;
    Routine C_Puzzle() override;

private:
    void OnGrabbed() override;
    void OnReleased() override { isActive = false; }
    Routine C_Rotate() override;

    /// Degrees from upright, to the left when positive.
    float Lean() const { return DeltaAngle(0, leverT->LocalAngle()); }
    void SetLean(float lean);
    void MoveLadle(float lean);
};
