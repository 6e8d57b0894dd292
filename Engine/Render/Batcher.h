#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>

#include "Engine/Render/Painter.h"

/// Gathers a frame's triangles, in pixels from the top left, into as few draw calls as their overlaps allow.
class Batcher {
public:
    /// Triangles that are drawn aside and then laid on as one picture.
    struct Layer;
    enum class Effect { InsideMask, OutsideMask, Lighting };

    Batcher();
    ~Batcher();

    /// Colours are premultiplied, and `uv` runs over the page; no page means plain colour.
    void Add(Page* page, std::span<const Vertex> vertices, std::span<const int> indices);
    void Add(std::unique_ptr<Layer> layer);

    /// Draws it all into the renderer's current target and returns the number of draw calls.
    int Flush(Vec2 targetSize, int depth = 0) const;

private:
    struct Batch {
        Page* page = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Rect> covered;
        std::unique_ptr<Layer> layer;
    };

    Batch& BatchFor(Page* page, const Rect& bounds);
    Rect Bounds() const;
    static int FlushMasked(const Layer& layer, Vec2 targetSize, int depth);
    static int FlushLighting(const Layer& layer, Vec2 targetSize);

    std::vector<Batch> batches;
};

struct Batcher::Layer {
    Effect effect;
    Batcher content;
    Batcher mask;
};
