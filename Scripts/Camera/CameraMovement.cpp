/*
 * Eases the rig towards its target in each late update, and slides and resizes the camera it
 * carries while zoom is held. Each step is a blend from the present value, so scripts may change
 * the limits, the size or the speed at any time and the view glides to the new goal.
 */
#include "Scripts/Camera/CameraMovement.h"

#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"
#include "Scripts/Singleton.h"

COMPONENT(CameraMovement);

namespace {

/// Scripts move one limit at a time, so the two may cross.
float Limit(float value, float low, float high) {
    // The low limit is tested first: with low 5 and high 3, a value of 4 gives 5 and a value of 6
    // gives 3.
    return value < low ? low : std::min(value, high);
}

}  // namespace

void CameraMovement::Describe(Fields& fields) {
    FIELDS(Optional(targetT), offset, speed, left, right, bottom, top, isFreezed, orthographicSize, zoom, zoomLimits);
}

void CameraMovement::Awake() {
    ClaimInstance(Instance, this);
}

void CameraMovement::Start() {
    if (!targetT && Player::Instance) targetT = Player::Instance->node;
    mCamera = Camera::Main();
    cameraT = mCamera->node;
}

void CameraMovement::LateUpdate() {
    if (isFreezed || !targetT) return;
    // At speed 2, a frame of 0.1 seconds covers 0.2 of the way. The clamp keeps a long frame from
    // overshooting the goal.
    const float share = Clamp01(speed * Time::Delta());

    const Vec2 wanted = targetT->Position() + offset;
    const Vec2 goal{Limit(wanted.x, left, right), Limit(wanted.y, bottom, top)};
    node->SetPosition(Lerp(node->Position(), goal, share));

    const bool isZooming = zoom != 1 && PlayerCursor::Instance->isZoom();
    const Rect reach{Vec2(-zoomLimits), Vec2(zoomLimits)};
    const Vec2 slide = isZooming ? reach.Clamp(cameraT->ToLocal(targetT->Position())) : Vec2(0);
    cameraT->SetLocalPosition(Lerp(cameraT->LocalPosition(), slide, share));

    const float size = isZooming ? orthographicSize * zoom : orthographicSize;
    // The size follows at a rate of its own, so a change of `speed` leaves the pace of the zoom
    // alone.
    mCamera->orthographicSize = Lerp(mCamera->orthographicSize, size, Clamp01(Time::Delta()));
}

void CameraMovement::SetSpeed(float endValue, float seconds) {
    RestartRoutine(speedBlend, C_SetSpeed(endValue, seconds));
}

Routine CameraMovement::C_SetSpeed(float endValue, float seconds) {
    return C_FieldChange(this, &CameraMovement::speed, endValue, seconds);
}
