#pragma once

#include "Scripts/Camera/CameraMovement.h"

/// A zone that blends the camera rig's size and vertical limits towards its own as the hero nears its centre.
class CameraSmoothZoomZone final : public Component {
public:
    float orthographicSize = 6.6f;
    float top = 0;
    float bottom = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Blend(float share);

    Ref<CameraMovement> cameraMovement;
    float originalOrthographicSize = 0;
    float originalBottom = 0;
    float originalTop = 0;
    float radius = 0;
};
