#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unclamped: `t` outside 0 to 1 extends the line.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

/// The shorter turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * t;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

/// The unit vector at that angle, counter-clockwise from +x.
inline Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

inline Vec2 QuadraticBezier(Vec2 start, Vec2 control, Vec2 end, float t) {
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

inline Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float lengthSquared = glm::dot(b - a, b - a);
    return lengthSquared > 0 ? Lerp(a, b, Clamp01(glm::dot(point - a, b - a) / lengthSquared)) : a;
}

/// An axis-aligned box.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Vec2 Clamp(Vec2 p) const { return glm::min(glm::max(p, min), max); }
    Rect Joined(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    Rect Clipped(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Heading(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// The box around a transformed box.
    Rect operator*(const Rect& r) const {
        return Rect::Around(*this * r.Center(), glm::abs(x) * r.Size().x + glm::abs(y) * r.Size().y);
    }
    bool operator==(const Affine&) const = default;

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Taken from the y axis, so that a figure mirrored to face the other way still counts as upright.
    float Angle() const { return WrapAngle(Degrees(std::atan2(-y.x, y.y))); }
    Vec2 Scale() const { return {Determinant() < 0 ? -Length(x) : Length(x), Length(y)}; }

    /// A transform squashed to nothing has only its shift undone.
    Affine Inverse() const {
        const float determinant = Determinant();
        Affine inverse;
        if (std::abs(determinant) > 1e-20f) {
            inverse.x = Vec2(y.y, -x.y) / determinant;
            inverse.y = Vec2(-y.x, x.x) / determinant;
        }
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

/// A colour with straight alpha; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};
