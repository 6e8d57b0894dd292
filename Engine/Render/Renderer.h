#pragma once

#include "Engine/Scene/Fields.h"

class Painter;

/// How a renderer treats the sprite masks of its scene, or of its sorting group if that has any.
enum class Masking { None, Inside, Outside };
ENUM_NAMES(Masking, None, Inside, Outside)

/// The base of everything that is drawn, in the world or on a canvas.
class Renderer : public Component {
public:
    /// Higher is nearer; equal orders are drawn in tree order. On a canvas only tree order counts.
    int sortingOrder = 0;
    Color color;
    /// Adds its light to what lies behind, for glows.
    bool additive = false;
    Masking masking = Masking::None;

    void Describe(Fields& fields) override { FIELDS(sortingOrder, color, additive, masking); }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual Color DrawnColor() const { return color; }

    /// The painter already applies `color` and `additive`. Drawing must not change the game: frames may go undrawn.
    virtual void Draw(Painter& painter) const = 0;

    /// The length of a picture unit in its node's space: a hundredth in the world, one on a canvas.
    float PictureUnit() const;
};
