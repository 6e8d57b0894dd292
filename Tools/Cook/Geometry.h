/*
 * Provides the points, boxes, rectangles and affine transforms that pictures are measured with.
 * Box holds fractional picture units and Rect whole texels; Raster links them by laying a texel
 * grid over a view and converting areas both ways. Areas that miss each other give a void Box or
 * an empty Rect, which adding and joining then pass over.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cook {

inline constexpr double radiansPerDegree = std::numbers::pi / 180;

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Length() const { return std::hypot(x, y); }
};

/// Bounds in picture units. They start out void and grow around what is added.
struct Box {
    // Infinite the wrong way round, so the first thing added sets all four edges.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;

    // A box without width or height is not void, so a level line keeps its bounds. Written as a
    // negation, it also makes a box with a NaN edge void.
    bool Void() const { return !(left <= right && top <= bottom); }
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box Within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    void Add(Point point) { Add(Box{point.x, point.y, point.x, point.y}); }
    void Add(const Box& other) {
        // A void box left by Within can have finite edges, which would stretch the result.
        if (other.Void()) return;
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }
};

/// Whole texels; the right and bottom edges are not included.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    // Unlike a Box, a Rect of no width is empty, since its right edge is not included.
    bool Empty() const { return left >= right || top >= bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Without the test, two negative sides would multiply to a positive area.
    long Area() const { return Empty() ? 0 : long{Width()} * Height(); }
    Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Rect Within(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Rect Joined(const Rect& other) const {
        // An unset Rect lies at 0, 0 and would otherwise drag the union there.
        if (Empty() || other.Empty()) return Empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// An affine transform, its members named as in SVG's `matrix()`.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix Move(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // Turns x towards y, clockwise on screen: 90 degrees takes 1, 0 to 0, 1.
    static Matrix Turn(double degrees) {
        const double sine = std::sin(degrees * radiansPerDegree), cosine = std::cos(degrees * radiansPerDegree);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The right-hand transform acts first: Move by 10 times Scale by 2 takes x = 3 to 16, and the
    // other order to 26.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
    double Determinant() const { return a * d - b * c; }
    // The longer of the two transformed unit axes: 3 for a scale of 2 by 3.
    double LargestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
    // Needs a determinant other than zero.
    Matrix Inverse() const {
        const double k = 1 / Determinant();
        return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
    }
    // Takes in all four corners, as turning may make any of them the outermost; the result can be
    // larger than the turned shape.
    Box Around(const Box& box) const {
        Box result;
        if (box.Void()) return result;
        for (const double x : {box.left, box.right})
            for (const double y : {box.top, box.bottom}) result.Add(*this * Point{x, y});
        return result;
    }
};

/// Tiles lie on this grid, with a gutter as wide, so that two mip levels never mix one tile with another.
inline constexpr int texelGrid = 4;

/// The texels laid over a picture at one resolution, stretched a hair so that the viewBox ends on the grid.
struct Raster {
    Raster(const Box& view, double resolution)
        : resolution(resolution),
          area{0, 0, Span(view.Width()), Span(view.Height())},
          toTexels(Matrix::Scale(area.right / view.Width(), area.bottom / view.Height()) *
                   Matrix::Move({-view.left, -view.top})) {}

    // Rounds outwards, so 1.2 to 2.1 becomes 1 to 3. Clipping to the raster first leaves no
    // negatives, for which the cast would round inwards.
    Rect Covering(const Box& box) const {
        const Box t = toTexels.Around(box).Within({0, 0, double(area.right), double(area.bottom)});
        if (t.Void()) return {};
        return {int(t.left), int(t.top), int(std::ceil(t.right)), int(std::ceil(t.bottom))};
    }
    Box InPicture(const Rect& rect) const {
        return toTexels.Inverse().Around(
            {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)});
    }

    // Kept in this order because `area` is computed from the resolution and `toTexels` from
    // `area`.
    double resolution;
    Rect area;
    Matrix toTexels;

private:
    // A view 101 wide at resolution 1 gets 25 grid steps, or 100 texels, and `toTexels` scales by
    // 100/101 to fit. Even the smallest view gets one step.
    int Span(double units) const { return std::max(1, int(std::lround(units * resolution / texelGrid))) * texelGrid; }
};

}  // namespace cook
