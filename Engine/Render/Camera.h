#pragma once

#include "Engine/Scene/Fields.h"

struct Page;

/// An orthographic view from its node's position. The one without a `targetSize` is the scene's main camera.
class Camera final : public Component {
public:
    /// The frame that is wholly visible in every window; a wider or a taller window shows more around it.
    static constexpr float kFrameAspect = 16.0f / 9;

    /// Half the height of that frame in world units; for a camera with a target, of the target, in its node's units.
    float orthographicSize = 6.6f;
    Color background{0, 0, 0, 1};
    /// In pixels. Such a camera draws the nodes of one `layer` for a `RawImage`, and the main camera leaves them out.
    Vec2 targetSize{0};
    std::string layer;

    static Ref<Camera> Main();
    static List<Camera*> WithTargets();

    void Describe(Fields& fields) override { FIELDS(orthographicSize, background, targetSize, layer); }
    void OnEnable() override;
    void OnDisable() override;

    bool HasTarget() const { return targetSize.x >= 1 && targetSize.y >= 1; }
    Vec2 PixelSize() const;
    /// Where it draws when it has a target.
    Page& Target() const;

    Affine WorldToPixels() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToPixels() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToPixels().Inverse() * screen; }
    /// What it shows of the world.
    Rect View() const;
};
