#pragma once

#include <array>
#include <span>

#include "Engine/Core/List.h"
#include "Engine/Core/Math.h"

/// A point, a segment, a triangle or a quadrilateral, grown on every side by a radius.
struct Convex {
    static constexpr int kMaxCorners = 4;

    std::array<Vec2, kMaxCorners> corners{};
    int count = 0;
    float radius = 0;

    static Convex Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Convex Segment(Vec2 a, Vec2 b, float radius) { return {{a, b}, 2, radius}; }

    std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }
    Rect Bounds() const;
    bool Overlaps(const Convex& other) const;
};

/// An area made of convex pieces.
class Shape {
public:
    void Clear();
    void Add(const Convex& piece);

    const List<Convex>& Pieces() const { return pieces; }
    const Rect& Bounds() const { return bounds; }
    bool Overlaps(const Convex& piece) const;
    bool Overlaps(const Shape& other) const;

private:
    List<Convex> pieces;
    Rect bounds;
};

using Triangle = std::array<Vec2, 3>;

/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

/// Cuts up the inside of an outline that runs either way round.
List<Triangle> Triangulate(List<Vec2> outline);
