/*
 * Rewrites the rig's size and vertical limits while the hero is inside the collider, as a mix of
 * the values found at the start and the zone's own. It moves no camera itself: the rig eases
 * towards whatever was written last.
 */
#include "Scripts/Camera/CameraSmoothZoomZone.h"

#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"

COMPONENT(CameraSmoothZoomZone);

void CameraSmoothZoomZone::Describe(Fields& fields) {
    FIELDS(orthographicSize, top, bottom);
}

void CameraSmoothZoomZone::Start() {
    if (const auto circle = node->Get<CircleCollider>()) radius = circle->radius;
    if (const auto box = node->Get<BoxCollider>()) radius = std::max(box->size.x, box->size.y) / 2;
    if (const auto capsule = node->Get<CapsuleCollider>()) radius = std::max(capsule->size.x, capsule->size.y) / 2;

    cameraMovement = CameraMovement::Instance;
    originalOrthographicSize = cameraMovement->orthographicSize;
    originalBottom = cameraMovement->bottom;
    originalTop = cameraMovement->top;
}

void CameraSmoothZoomZone::OnTriggerStay(Collider& other) {
    // The share is 0 at the radius and 1 at the centre. With a radius of 4, a hero 2 away gives
    // 0.5.
    if (IsPlayer(other)) Blend(SmoothStep(InverseLerp(radius, 0, Distance(other.node->Position(), node->Position()))));
}

void CameraSmoothZoomZone::OnTriggerExit(Collider& other) {
    // The last stay may have left a small share behind, so the original values are written back in
    // full.
    if (IsPlayer(other)) Blend(0);
}

void CameraSmoothZoomZone::Blend(float share) {
    cameraMovement->orthographicSize = Mix(originalOrthographicSize, orthographicSize, share);
    cameraMovement->bottom = Mix(originalBottom, bottom, share);
    cameraMovement->top = Mix(originalTop, top, share);
}
