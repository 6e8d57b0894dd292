#pragma once

#include "Engine/Render/Painter.h"
#include "Engine/Render/Renderer.h"

/// Draws triangles that code has made, in its node's space.
class MeshRenderer final : public Renderer {
public:
    Sprite sprite;
    List<Vertex> vertices;
    List<int> indices;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
};

/// Draws a smooth-edged line through its points, in plain colour or with a sprite stretched along it.
class LineRenderer final : public Renderer {
public:
    List<Vec2> points;
    /// The points and the width are in world units; otherwise in the node's space.
    bool useWorldSpace = false;
    bool loop = false;
    float width = 0.1f;
    Sprite sprite;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// The line's one material property is "_Cutoff": the share of it, from its end back, that is hidden.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;

private:
    float cutoff = 0;
};
