#pragma once

#include <array>
#include <memory>
#include <span>

#include "Engine/Render/Painter.h"

inline constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

inline std::array<Vec2, 4> Corners(const Rect& r) {
    return {r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)};
}

/// Gathers a frame's triangles, in pixels from the top left, into as few draw calls as their overlaps allow, and
/// leaves out what solid things hide.
class Batcher {
public:
    /// Triangles that are drawn aside and then laid on as one picture.
    struct Layer;
    enum class Effect { InsideMask, OutsideMask, Lighting };

    Batcher();
    ~Batcher();

    /// Colours are premultiplied, and `uv` runs over the page; no page means plain colour.
    void Add(Page* page, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A large piece that is not turned. Only as much of it is drawn as shows, and it may hide what came before.
    void Add(const Piece& piece, const Affine& pictureToPixels, Color color);
    void Add(std::unique_ptr<Layer> layer);

    /// Draws it all into the renderer's current target and returns the number of draw calls.
    int Flush(Vec2 targetSize, int depth = 0) const;

private:
    /// What one `Add` was given: triangles, a piece or a layer.
    struct Stroke {
        Rect bounds;
        Page* page = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        const Piece* piece = nullptr;
        Affine toPixels;
        Color color;
        std::unique_ptr<Layer> layer;
    };
    struct Batch;

    std::vector<Batch> Gather(Vec2 targetSize) const;
    static void GatherPiece(const Stroke& stroke, const std::vector<Rect>& visible, std::vector<Batch>& batches);
    Rect Bounds() const;
    static int FlushMasked(const Layer& layer, Vec2 targetSize, int depth);
    static int FlushLighting(const Layer& layer, Vec2 targetSize);

    std::vector<Stroke> strokes;
};

struct Batcher::Layer {
    Effect effect;
    Batcher content;
    Batcher mask;
};
