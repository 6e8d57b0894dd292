/*
 * Tests rounded convex pieces for overlap and cuts outlines into triangles. A `Shape` gathers
 * pieces through `Add`, which keeps their joined bounds up to date. An overlap query goes from
 * cheap to dear: the bounds of the whole, the bounds of a piece, then Box2D's distance query.
 * Triangulation shares no state with this and rests on `SignedArea` and `Encloses`.
 */
#include "Engine/Physics/Convex.h"

#include <box2d/b2_distance.h>

#include <utility>

namespace {

// Unlike `Rect::Overlaps`, this counts boxes that only touch, and those without an area.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Expects a counter-clockwise triangle. A point on an edge counts as inside, but one on a corner
// does not, since the ear's own corners are among the points tested.
bool Encloses(const Triangle& triangle, Vec2 point) {
    const auto [a, b, c] = triangle;
    if (point == a || point == b || point == c) return false;
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // Fans out from the first corner. The square (0,0), (1,0), (1,1), (0,1) sums 1 + 1, so its
    // area is 1; fewer than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

Rect Convex::Bounds() const {
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : Corners()) bounds = bounds.Joined({corner, corner});
    return {bounds.min - radius, bounds.max + radius};
}

bool Convex::Overlaps(const Convex& other) const {
    constexpr float kRounding = 1e-5f;

    b2Vec2 own[kMaxCorners], others[kMaxCorners];
    for (int i = 0; i < kMaxCorners; ++i) {
        own[i].Set(corners[i].x, corners[i].y);
        others[i].Set(other.corners[i].x, other.corners[i].y);
    }
    b2DistanceInput input;
    input.proxyA.Set(own, count, radius);
    input.proxyB.Set(others, other.count, other.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // With radii in use the distance runs between the rounded outlines and stops at zero, so
    // touching counts as overlapping.
    return output.distance < kRounding;
}

void Shape::Clear() {
    pieces.clear();
    bounds = {};
}

void Shape::Add(const Convex& piece) {
    // The first piece replaces the bounds, so that the rectangle left by `Clear` is not joined in.
    bounds = pieces.empty() ? piece.Bounds() : bounds.Joined(piece.Bounds());
    pieces.push_back(piece);
}

bool Shape::Overlaps(const Convex& piece) const {
    const Rect reach = piece.Bounds();
    return Meet(bounds, reach) && std::ranges::any_of(pieces, [&](const Convex& own) {
               return Meet(own.Bounds(), reach) && own.Overlaps(piece);
           });
}

bool Shape::Overlaps(const Shape& other) const {
    return Meet(bounds, other.bounds) &&
           std::ranges::any_of(other.pieces, [&](const Convex& piece) { return Overlaps(piece); });
}

List<Triangle> Triangulate(List<Vec2> outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    List<Triangle> triangles;
    // Cuts off one ear after another. An outline that crosses itself runs out of ears early.
    for (int i = 0; outline.Count() >= 3 && i < outline.Count();) {
        const int count = outline.Count();
        const Triangle ear{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        const float area = SignedArea(ear);
        if (area < 0 || (area > 0 && std::ranges::any_of(outline, [&](Vec2 point) { return Encloses(ear, point); }))) {
            ++i;
            continue;
        }
        if (area > 0) triangles.push_back(ear);
        // Starts over from the first corner, as a cut can turn a neighbour into an ear. A corner
        // without area is removed too, but leaves no triangle.
        outline.RemoveAt(std::exchange(i, 0));
    }
    return triangles;
}
