#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"

/// The root of a piece of UI. All beneath it is drawn in tree order, as one thing at `sortingOrder`. A canvas inside
/// another only lifts its branch out to an order of its own.
class Canvas final : public Component {
public:
    enum class Mode {
        /// Centred on the camera, with the reference frame wholly visible; its rect is the whole screen.
        Camera,
        /// In screen pixels from the lower left.
        Overlay,
        /// Where its node stands, in picture units.
        World,
    };
    static constexpr Vec2 kReferenceSize{3840, 2160};

    Mode mode = Mode::Camera;
    int sortingOrder = 1000;
    /// The main camera when empty.
    Ref<Camera> worldCamera;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Puts every canvas that follows a camera where it belongs. The frame does so after the camera has moved.
    static void LayOutAll();
    /// Those that are on, in the order they came on.
    static const List<Canvas*>& Active();

    bool IsNested() const;

private:
    void LayOut();
};
ENUM_NAMES(Canvas::Mode, Camera, Overlay, World)

/// Fades and locks all the UI beneath it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override { FIELDS(alpha, interactable, blocksRaycasts); }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Whether every group on the node and above it allows that.
    static bool AllowsInteraction(const Node& node);
    static bool AllowsRaycasts(const Node& node);
};

/// Holds its node to a side of the screen, whatever the window's shape.
class Anchor final : public Component {
public:
    /// From (-1, -1), the lower left corner, to (1, 1). The node keeps the offset it has in the reference frame.
    Vec2 corner{0};
    /// Gives the node the whole screen for its rect instead.
    bool stretch = false;

    void Describe(Fields& fields) override { FIELDS(corner, stretch); }
    void LayOut();

private:
    Vec2 shift{0};
};

/// Cuts everything beneath its node to the node's rect, or to the shape of `sprite`.
class Mask final : public Component {
public:
    Sprite sprite;

    void Describe(Fields& fields) override { FIELDS(Optional(sprite)); }
};

/// A screen point in a node's own space, through the main camera.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
/// Where a node is on the screen.
Vec2 ScreenPosition(const Node& node);
