/*
 * Records what is painted as strokes in paint order and turns them into draw calls only in
 * `Flush`. `Gather` goes through the strokes twice: from the front to find what still shows, then
 * from the back to build batches. A layer is flushed by recursion into a texture of its own, which
 * is then laid on the target that was set before. Strokes keep pointers to pages and pieces, so
 * these must stay alive until the flush is over.
 */
#include "Engine/Render/Batcher.h"

#include <SDL_render.h>

#include <deque>

#include "Engine/Platform/Window.h"
#include "Engine/Render/Coverage.h"
#include "Engine/Render/Textures.h"

namespace {

// Light has no sharp edges, so its map can be coarse.
constexpr float kLightMapScale = 0.25f;

// Two pages for each depth of nested masks, kept from frame to frame. Growing a deque at its end
// leaves the earlier pages where they are.
std::deque<Page> scratchPages;
Page lightMap;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the cast in range.
Uint8 Byte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f);
}

SDL_Texture* Scratch(size_t index, Vec2 size) {
    if (index >= scratchPages.size()) scratchPages.resize(index + 1);
    return Textures::MakeTarget(scratchPages[index], size);
}

/// Sends drawing to a cleared texture for as long as it lives.
class Aside {
public:
    // Blending is off so that the fill writes zeros instead of mixing them in. With an `area` only
    // that part is cleared, and the rest of the texture keeps old pixels.
    Aside(SDL_Texture* texture, const SDL_Rect* area) {
        SDL_SetRenderTarget(renderer, texture);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, area);
    }
    // Going back to the previous target, not to the window, is what lets layers nest.
    ~Aside() { SDL_SetRenderTarget(renderer, previous); }

private:
    // Declared before `previous`, whose initialiser uses it. Both are set before the constructor's
    // body changes the target.
    SDL_Renderer* renderer = Window::Renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
};

// One rectangle is both source and destination, so a texture used with an `area` must have the
// target's size. Null stretches the whole texture over the whole target, as the coarse light map
// needs.
void LayOn(SDL_Texture* texture, const SDL_Rect* area, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopy(Window::Renderer(), texture, area, area);
}

}  // namespace

/// One draw call, or one layer.
struct Batcher::Batch {
    Page* page = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // One box for each `Append`, kept apart because a joint box would report overlaps in the gaps
    // between them.
    std::vector<Rect> covered;
    // Owned by the stroke, so batches must not outlive the batcher they came from.
    const Layer* layer = nullptr;

    // Triangles may join an earlier batch of their page as long as nothing drawn since lies under them.
    static Batch& For(std::vector<Batch>& batches, Page* page, const Rect& bounds) {
        const auto overlaps = [&](const Rect& other) { return other.Overlaps(bounds); };
        // Searches from the newest batch back and stops at the first that is a layer, has the same
        // page or lies under the new triangles; only the same page lets them join. Given batches
        // of page A and then B, a new quad of A that is clear of B passes it and joins A, but one
        // that touches B starts a third batch.
        const auto found = std::find_if(batches.rbegin(), batches.rend(), [&](const Batch& batch) {
            return batch.layer || batch.page == page || std::ranges::any_of(batch.covered, overlaps);
        });
        const bool joins = found != batches.rend() && !found->layer && found->page == page;
        Batch& batch = joins ? *found : batches.emplace_back(page);
        batch.covered.push_back(bounds);
        // Valid only until the next call, which may grow the vector and move its batches.
        return batch;
    }

    void Append(std::span<const Vertex> corners, std::span<const int> triangles) {
        // Indices are shifted by the vertices already present, so this runs before the new ones
        // are added. A second quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
        for (const int index : triangles) indices.push_back(static_cast<int>(vertices.size()) + index);
        for (const auto& [position, uv, color] : corners) {
            vertices.push_back(
                {{position.x, position.y}, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, {uv.x, uv.y}});
        }
    }
};

Batcher::Batcher() = default;
Batcher::~Batcher() = default;

void Batcher::Add(Page* page, std::span<const Vertex> vertices, std::span<const int> indices) {
    // Also guards `vertices[0]` below: whoever passes indices must pass vertices too.
    if (indices.empty()) return;
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Joined({vertex.position, vertex.position});
    strokes.push_back({bounds, page, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

void Batcher::Add(const Piece& piece, const Affine& pictureToPixels, Color color) {
    strokes.push_back(
        {.bounds = pictureToPixels * piece.extent, .piece = &piece, .toPixels = pictureToPixels, .color = color});
}

void Batcher::Add(std::unique_ptr<Layer> layer) {
    if (layer->content.strokes.empty()) return;
    const Rect bounds = layer->content.Bounds();
    strokes.push_back({.bounds = bounds, .layer = std::move(layer)});
}

Rect Batcher::Bounds() const {
    // Starts from the first stroke and not from a default `Rect`, so that the result spans the
    // strokes alone.
    Rect bounds = strokes.empty() ? Rect() : strokes[0].bounds;
    for (const Stroke& stroke : strokes) bounds = bounds.Joined(stroke.bounds);
    return bounds;
}

std::vector<Batcher::Batch> Batcher::Gather(Vec2 targetSize) const {
    Coverage coverage(targetSize);
    std::vector<std::vector<Rect>> visible(strokes.size());
    // Later strokes lie on top, so the walk runs from last to first and each stroke is tested only
    // against what covers it. Pieces of full alpha are the only strokes that hide others.
    for (size_t i = strokes.size(); i-- > 0;) {
        const Stroke& stroke = strokes[i];
        if (stroke.piece) {
            visible[i] = coverage.Expose(*stroke.piece, stroke.toPixels, stroke.color.a >= 1);
        } else if (!coverage.Hides(stroke.bounds)) {
            visible[i] = {stroke.bounds};
        }
    }

    std::vector<Batch> batches;
    for (size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        if (visible[i].empty()) continue;
        if (stroke.layer) {
            batches.push_back({.layer = stroke.layer.get()});
        } else if (stroke.piece) {
            GatherPiece(stroke, visible[i], batches);
        } else {
            Batch::For(batches, stroke.page, stroke.bounds).Append(stroke.vertices, stroke.indices);
        }
    }
    return batches;
}

// Cuts each quad of the piece by each visible box and makes a new quad of every part that is left.
// The corners go back through the inverse transform to find their `uv`, so a cut part shows the
// same texels as it would in the whole.
void Batcher::GatherPiece(const Stroke& stroke, const std::vector<Rect>& visible, std::vector<Batch>& batches) {
    const Affine toPicture = stroke.toPixels.Inverse();
    for (const Piece::Quad& quad : stroke.piece->quads) {
        const Rect whole = Rect::Between(stroke.toPixels * quad.area.min, stroke.toPixels * quad.area.max);
        for (const Rect& window : visible) {
            const Rect part = whole.Clipped(window);
            if (part.Empty()) continue;
            Vertex vertices[4];
            std::ranges::transform(Corners(part), vertices, [&](Vec2 corner) {
                return Vertex{corner, quad.UvAt(toPicture * corner), stroke.color};
            });
            Batch::For(batches, quad.page, part).Append(vertices, kQuadIndices);
        }
    }
}

int Batcher::Flush(Vec2 targetSize, int depth) const {
    int calls = 0;
    for (const Batch& batch : Gather(targetSize)) {
        if (batch.layer) {
            calls += batch.layer->effect == Effect::Lighting ? FlushLighting(*batch.layer, targetSize)
                                                             : FlushMasked(*batch.layer, targetSize, depth);
            continue;
        }
        SDL_Texture* texture = batch.page ? Textures::Of(*batch.page) : nullptr;
        // A page without a texture is skipped, since SDL would take the null texture for plain
        // colour and fill the shape.
        if (batch.page && !texture) continue;
        // SDL applies this mode to triangles without a texture. It is set for each batch because
        // drawing a layer in between can change it.
        SDL_SetRenderDrawBlendMode(Window::Renderer(), Textures::Premultiplied());
        SDL_RenderGeometry(Window::Renderer(), texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
        ++calls;
    }
    return calls;
}

// Draws mask and content into two scratch textures, multiplies the content by the mask's alpha and
// lays the result on the current target. `depth` picks the pair: 0 uses pages 0 and 1, depth 1
// uses 2 and 3, so a nested mask does not overwrite its parent's.
int Batcher::FlushMasked(const Layer& layer, Vec2 targetSize, int depth) {
    const bool inside = layer.effect == Effect::InsideMask;
    Rect bounds = layer.content.Bounds().Clipped({Vec2(0), targetSize});
    // Nothing shows beyond an inside mask, so the area can shrink to it. Content beyond an outside
    // mask stays visible and must be kept.
    if (inside) bounds = bounds.Clipped(layer.mask.Bounds());
    if (bounds.Empty()) return 0;
    // Rounded outwards to whole pixels: content from 10.3 to 20.6 gives corner 10 and size 11.
    const glm::ivec2 corner = glm::floor(bounds.min);
    const glm::ivec2 size = glm::ivec2(glm::ceil(bounds.max)) - corner;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};

    SDL_Texture* picture = Scratch(2 * depth, targetSize);
    SDL_Texture* mask = Scratch(2 * depth + 1, targetSize);
    int calls = 4;  // two clears, and laying on the mask and the picture
    {
        const Aside aside(mask, &area);
        calls += layer.mask.Flush(targetSize, depth + 1);
    }
    {
        const Aside aside(picture, &area);
        calls += layer.content.Flush(targetSize, depth + 1);
        const SDL_BlendFactor keep = inside ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        // The source adds nothing and only scales what is there. Where the mask's alpha is 0.25,
        // an inside mask keeps a quarter of the picture and an outside mask three quarters. It has
        // to happen while `picture` is still the target.
        LayOn(mask, &area, Textures::Blend(SDL_BLENDFACTOR_ZERO, keep));
    }
    LayOn(picture, &area, Textures::Premultiplied());
    return calls;
}

// The map saturates at white, so however many lights meet, nothing is brighter than it is drawn.
int Batcher::FlushLighting(const Layer& layer, Vec2 targetSize) {
    SDL_Texture* map = Textures::MakeTarget(lightMap, glm::ceil(targetSize * kLightMapScale));
    int calls = 2;  // the clear, and laying on the map
    {
        const Aside aside(map, nullptr);
        // Lets the content draw in full target pixels although the map is smaller. The ratio comes
        // from the map's real size, which was rounded up: a width of 1366 gives 342, not 341.5.
        SDL_RenderSetScale(Window::Renderer(), lightMap.size.x / targetSize.x, lightMap.size.y / targetSize.y);
        calls += layer.content.Flush(targetSize);
    }
    // Multiplies the target by the map: a value of 0.5 halves the colour below, and where no light
    // fell it turns black.
    LayOn(map, nullptr, Textures::Blend(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ZERO));
    return calls;
}
