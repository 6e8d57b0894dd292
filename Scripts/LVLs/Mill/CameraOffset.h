#pragma once

#include "Scripts/Game.h"

/// Raises or lowers the camera rig's gaze above its target.
inline Routine C_CameraOffsetY(float endY, float seconds, Ease ease = SmoothStep) {
    const Ref<CameraMovement> rig = CameraMovement::Instance;
    return C_ValueChange(
        rig->offset.y, endY, seconds, [rig](float y) { rig->offset.y = y; }, ease);
}
