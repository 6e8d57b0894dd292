/*
 * Takes shapes in world space, drops what is off target or too faint, and hands pixel positions
 * and premultiplied colours to the current batcher. Most shapes pass through `Submit`, which also
 * cuts them to the clip edges in force; upright pieces can go to the batcher whole. Masks and
 * lighting record into the batchers of a new layer by swapping `batcher` for the length of a
 * callback, then add that layer at its place in the drawing order.
 */
#include "Engine/Render/Painter.h"

#include <array>
#include <utility>

#include "Engine/Render/Batcher.h"

namespace {

// Below this nothing shows in eight bits.
constexpr float kLeastAlpha = 1.0f / 512;

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

// Flips y after the given transform, so that pixels count down from the top: on a target 1080
// high, a y of 1080 becomes 0.
Painter::Painter(Batcher& batcher, const Affine& toPixels, Vec2 targetSize)
    : batcher(&batcher),
      worldToPixels(Affine::Of({0, targetSize.y}, 0, {1, -1}) * toPixels),
      target{Vec2(0), targetSize} {}

void Painter::Draw(const Piece& piece, const Affine& pictureToWorld, Color color) {
    if (!Sees(pictureToWorld * piece.extent)) return;
    const Affine toPixels = worldToPixels * pictureToWorld;
    // The batcher takes a piece whole only when it is neither turned nor skewed, has cells, and no
    // clip is in force. Otherwise its quads are drawn one by one. This path bypasses `Submit`, so
    // it has to premultiply the colour itself.
    const bool upright = toPixels.x.y == 0 && toPixels.y.x == 0 && toPixels.Determinant() != 0;
    if (upright && !piece.cover.cells.empty() && clipEdges.empty()) {
        if (color.a * tint.a >= kLeastAlpha) batcher->Add(piece, toPixels, Premultiplied(color));
        return;
    }
    for (const Piece::Quad& quad : piece.quads) DrawQuad(quad.page, quad.area, quad.uv, pictureToWorld, color);
}

void Painter::DrawQuad(Page* page, const Rect& area, const Rect& uv, const Affine& toWorld, Color color) {
    if (color.a * tint.a < kLeastAlpha || !Sees(toWorld * area)) return;
    const auto corners = Corners(area);
    const auto uvs = Corners(uv);
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {toWorld * corners[i], uvs[i], color};
    Submit(page, vertices, kQuadIndices);
}

// The cells lie on one lattice for the whole piece, so that its quads meet at the same corners and leave no cracks.
void Painter::DrawWarped(const Piece& piece, float cellSize, const std::function<Vec2(Vec2)>& pictureToWorld,
                         Color color) {
    if (color.a * tint.a < kLeastAlpha) return;
    // Blends the mapped corners of the lattice cell around a point. With cells of 10, the point
    // (25, 10) lands halfway between the images of (20, 10) and (30, 10). A share of 0 skips the
    // far corner, which saves calls to the mapping.
    const auto place = [&](Vec2 point) {
        const Vec2 cell = glm::floor(point / cellSize);
        const Vec2 share = point / cellSize - cell;
        const auto row = [&](float y) {
            const Vec2 left = pictureToWorld(Vec2(cell.x, y) * cellSize);
            return share.x == 0 ? left : Lerp(left, pictureToWorld(Vec2(cell.x + 1, y) * cellSize), share.x);
        };
        return share.y == 0 ? row(cell.y) : Lerp(row(cell.y), row(cell.y + 1), share.y);
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Piece::Quad& quad : piece.quads) {
        // Rounds outwards to whole cells, and the clamp below pulls the outer vertices back to the
        // quad. With cells of 10, a quad from 5 to 25 gets columns at 5, 10, 20 and 25.
        const glm::ivec2 first = glm::floor(quad.area.min / cellSize);
        const glm::ivec2 cells = glm::ivec2(glm::ceil(quad.area.max / cellSize)) - first;
        vertices.clear();
        indices.clear();
        for (int y = 0; y <= cells.y; ++y) {
            for (int x = 0; x <= cells.x; ++x) {
                const Vec2 point = quad.area.Clamp(Vec2(first.x + x, first.y + y) * cellSize);
                const int here = static_cast<int>(vertices.size());
                const int above = here - cells.x - 1;
                vertices.push_back({place(point), quad.UvAt(point), color});
                if (x > 0 && y > 0) indices.insert(indices.end(), {above - 1, above, here, above - 1, here, here - 1});
            }
        }
        Submit(quad.page, vertices, indices);
    }
}

void Painter::DrawTriangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (tint.a < kLeastAlpha) return;
    // A negative index turns into a huge `size_t`, so one comparison catches both ends. Clipping
    // reads the indices in threes without checking them again.
    const auto outside = [&](int index) { return static_cast<size_t>(index) >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, outside)) throw std::out_of_range("bad mesh indices");
    if (sprite && sprite->quads.size() != 1) throw std::logic_error(sprite->name + " is too large to texture a mesh");

    // `Submit` overwrites the vertices it is given, so the caller's are copied. The sprite's 0 to
    // 1 coordinates are then turned into page coordinates by way of a point within its bounds.
    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    if (sprite) {
        const Rect& bounds = sprite->bounds;
        for (Vertex& vertex : placed) vertex.uv = sprite->quads[0].UvAt(bounds.min + vertex.uv * bounds.Size());
    }
    Submit(sprite ? sprite->quads[0].page : nullptr, placed, indices);
}

void Painter::PushClip(const Rect& rect, const Affine& toWorld) {
    const Affine toPixels = worldToPixels * toWorld;
    const auto corners = Corners(rect);
    // Turning an edge a quarter gives its inward normal, but a transform with a negative
    // determinant reverses the winding, and the sign turns the normal back. Normals keep the
    // edge's length, which cancels out when a cut is worked out. Nested clips add their edges to
    // the list, so what shows is inside them all.
    const float side = toPixels.Determinant() < 0 ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        const Vec2 along = toPixels.Direction(corners[(i + 1) % 4] - corners[i]);
        clipEdges.push_back({toPixels * corners[i], Vec2(-along.y, along.x) * side});
    }
}

void Painter::PopClip() {
    // Drops the four edges of the latest `PushClip`, so calls must pair up and nest.
    clipEdges.resize(clipEdges.size() - 4);
}

void Painter::DrawMasked(bool inside, const std::function<void()>& draw, const std::function<void()>& drawMask) {
    auto layer = std::make_unique<Batcher::Layer>();
    layer->effect = inside ? Batcher::Effect::InsideMask : Batcher::Effect::OutsideMask;
    DrawInto(layer->content, draw);
    DrawInto(layer->mask, drawMask);
    batcher->Add(std::move(layer));
}

void Painter::DrawLighting(const std::function<void()>& drawLights) {
    auto layer = std::make_unique<Batcher::Layer>();
    layer->effect = Batcher::Effect::Lighting;
    DrawInto(layer->content, drawLights);
    batcher->Add(std::move(layer));
}

void Painter::DrawInto(Batcher& other, const std::function<void()>& draw) {
    // The tint and additive flag start afresh inside the layer and are not put back afterwards, so
    // callers set them again before drawing more. Clip edges stay in force inside the layer.
    Batcher* const own = std::exchange(batcher, &other);
    tint = {};
    additive = false;
    draw();
    batcher = own;
}

Color Painter::Premultiplied(Color color) const {
    color = color * tint;
    // With premultiplied blending, alpha is how much of the background is covered, so an alpha of
    // 0 turns the same colour into pure added light. White at half alpha becomes 0.5 in each
    // channel, with alpha 0.5 normally and 0 when additive.
    return (color * color.a).WithAlpha(additive ? 0 : color.a);
}

void Painter::Submit(Page* page, std::span<Vertex> vertices, std::span<const int> indices) {
    for (Vertex& vertex : vertices) {
        vertex.position = worldToPixels * vertex.position;
        vertex.color = Premultiplied(vertex.color);
    }
    if (clipEdges.empty()) return batcher->Add(page, vertices, indices);
    SubmitClipped(page, vertices, indices);
}

// Cutting triangles here, rather than with a scissor, costs no draw call and works on a tilted page.
void Painter::SubmitClipped(Page* page, std::span<const Vertex> vertices, std::span<const int> indices) {
    std::vector<Vertex> kept;
    std::vector<int> fans;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Each edge cuts the convex polygon left by the one before, and can add at most one corner
        // to it. A triangle wholly outside ends up empty and adds nothing.
        std::vector<Vertex> polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        for (const ClipEdge& edge : clipEdges) {
            const std::vector<Vertex> uncut = std::exchange(polygon, {});
            for (size_t k = 0; k < uncut.size(); ++k) {
                const Vertex& a = uncut[k];
                const Vertex& b = uncut[(k + 1) % uncut.size()];
                const float depthA = glm::dot(a.position - edge.point, edge.inward);
                const float depthB = glm::dot(b.position - edge.point, edge.inward);
                if (depthA > 0) polygon.push_back(a);
                // Depths of 3 and -1 put the new corner 0.75 of the way from a to b. The divisor
                // can't be zero, as just one of the two depths is above 0. Colours are already
                // premultiplied, so they blend evenly.
                if ((depthA > 0) != (depthB > 0)) polygon.push_back(Mix(a, b, depthA / (depthA - depthB)));
            }
        }
        const int first = static_cast<int>(kept.size());
        for (int k = 2; k < static_cast<int>(polygon.size()); ++k)
            fans.insert(fans.end(), {first, first + k - 1, first + k});
        kept.insert(kept.end(), polygon.begin(), polygon.end());
    }
    batcher->Add(page, kept, fans);
}
