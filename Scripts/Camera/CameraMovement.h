#pragma once

#include "Engine/Engine.h"

/// The rig that carries the main camera. It follows its target within its limits, and closes in while zoom is held.
class CameraMovement final : public Component {
public:
    static inline Ref<CameraMovement> Instance;

    /// The hero, unless the scene names another.
    Ref<Node> targetT;
    Vec2 offset{0};
    /// The share of the remaining way that it covers in a second.
    float speed = 2;
    float left = 0, right = 0, bottom = 0, top = 0;
    bool isFreezed = false;
    float orthographicSize = 6.6f;
    /// The factor on the size while zooming; 1 turns zooming off.
    float zoom = 0.7f;
    /// How far the camera may slide from the rig while zooming.
    float zoomLimits = 3;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SetSpeed(float endValue, float seconds);
    Routine C_SetSpeed(float endValue, float seconds);

private:
    Ref<Camera> mCamera;
    Ref<Node> cameraT;
    RoutineHandle speedBlend;
};
