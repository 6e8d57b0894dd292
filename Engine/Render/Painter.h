#pragma once

#include <functional>
#include <span>

#include "Engine/Render/Sprite.h"

/// A corner of a triangle in world space. `uv` runs from 0 to 1 over a sprite's bounds, from its top left.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

class Batcher;

/// What a renderer draws with. It culls, tints and clips, and hands the triangles on to be batched.
class Painter {
public:
    Painter(Batcher& batcher, const Affine& worldToPixels, Vec2 targetSize);

    void Draw(const Piece& piece, const Affine& pictureToWorld, Color color = {});
    /// Draws a piece cut into cells of about `cellSize` picture units, whose corners `pictureToWorld` places.
    void DrawWarped(const Piece& piece, float cellSize, const std::function<Vec2(Vec2)>& pictureToWorld,
                    Color color = {});
    /// Plain colour when the sprite is empty. The sprite must be small enough to have been cooked in one quad.
    void DrawTriangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A rectangle of a page, or of plain colour without one; `area.min` gets `uv.min`.
    void DrawQuad(Page* page, const Rect& area, const Rect& uv, const Affine& toWorld, Color color = {});

    bool Sees(const Rect& worldBounds) const { return (worldToPixels * worldBounds).Overlaps(target); }
    /// The size of a pixel in world units.
    float PixelSize() const { return 1 / Length(worldToPixels.x); }

    /// Everything is cut to `rect` until the matching `PopClip`.
    void PushClip(const Rect& rect, const Affine& toWorld);
    void PopClip();

    /// What `draw` paints shows only inside, or only outside, what `drawMask` paints.
    void DrawMasked(bool inside, const std::function<void()>& draw, const std::function<void()>& drawMask);
    /// Multiplies all that has been drawn so far by the light that `drawLights` adds up.
    void DrawLighting(const std::function<void()>& drawLights);

    /// Multiplied into everything that is drawn.
    Color tint;
    bool additive = false;

private:
    struct ClipEdge {
        Vec2 point;
        Vec2 inward;
    };

    Color Premultiplied(Color color) const;
    void DrawInto(Batcher& other, const std::function<void()>& draw);
    void Submit(Page* page, std::span<Vertex> vertices, std::span<const int> indices);
    void SubmitClipped(Page* page, std::span<const Vertex> vertices, std::span<const int> indices);

    Batcher* batcher;
    Affine worldToPixels;
    Rect target;
    std::vector<ClipEdge> clipEdges;
};
