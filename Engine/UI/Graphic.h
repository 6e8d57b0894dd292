#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

/// A renderer on a canvas that a pointer can hit.
class Graphic : public Renderer {
public:
    bool raycastTarget = true;
    /// The least size of the area that takes hits, so that a small picture is still easy to touch.
    Vec2 hitSize{0};
    /// The hover or press tint of its control. The event system owns it, and leaves `color` to scripts.
    Color stateTint;

    void Describe(Fields& fields) override;

    Color DrawnColor() const override { return color * stateTint; }
    /// What it covers, in its node's space.
    virtual Rect Bounds() const { return node->rect; }
    Rect HitBounds() const;
    virtual bool Hits(Vec2 localPoint) const { return HitBounds().Contains(localPoint); }

    /// The nodes whose graphics lie under a screen point, topmost first.
    static List<Ref<Node>> RaycastAll(Vec2 screenPoint);
};

/// A sprite at its own size or stretched over the node's rect; without a sprite, the rect in plain colour.
class Image final : public Graphic {
public:
    /// The side that a partly filled image grows from.
    enum class Fill { Left, Right, Bottom, Top };

    Sprite sprite;
    float fillAmount = 1;
    Fill fillFrom = Fill::Left;
    /// Hits fall through wherever the sprite's alpha is below it.
    float alphaHitThreshold = 0;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;
    bool Hits(Vec2 localPoint) const override;

    void SetNativeSize() { node->rect = {}; }

private:
    Affine PictureToLocal() const;
};
ENUM_NAMES(Image::Fill, Left, Right, Bottom, Top)

/// Shows what a camera with a target sees, over the node's rect.
class RawImage final : public Graphic {
public:
    Ref<Camera> camera;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
};

/// A label. It wraps inside the node's rect, if there is one, and is otherwise aligned on the node.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    /// The height of a line's letters in picture units.
    float size = 80;
    Align align = Align::Center;
    /// Begins at the top of the rect rather than being centred in it.
    bool fromTop = false;

    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
};
ENUM_NAMES(Text::Align, Left, Center, Right)
