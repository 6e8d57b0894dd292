#pragma once

#include "Engine/Render/Renderer.h"

/// A 2D light. A global one dims and tints all that sorts beneath it, and the scene's point lights then light that up
/// again. Where there is no global light, and on a canvas, a point light is a soft glow at its own sorting order.
class Light2D final : public Renderer {
public:
    bool global = false;
    /// Lights add up to at most 1, which shows things as they are drawn.
    float intensity = 1;
    /// Full strength inside the first, nothing beyond the second; in its node's space.
    float innerRadius = 0;
    float outerRadius = 3;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    void DrawDisc(Painter& painter, float strength) const;
};
