#pragma once

#include <cstdint>
#include <vector>

#include "Geometry.h"

namespace cook {

/// Premultiplied, 0xAARRGGBB, as cairo keeps it.
using Texel = uint32_t;

inline unsigned AlphaOf(Texel texel) {
    return texel >> 24;
}

/// Multiplies every channel by `factor` / 255.
inline Texel Faded(Texel texel, unsigned factor) {
    constexpr uint32_t lanes = 0x00ff00ff, half = 0x00800080;
    const uint32_t low = (texel & lanes) * factor + half, high = (texel >> 8 & lanes) * factor + half;
    return ((low + (low >> 8 & lanes)) >> 8 & lanes) | ((high + (high >> 8 & lanes)) & ~lanes);
}

inline Texel Over(Texel top, Texel bottom) {
    return top + Faded(bottom, 255 - AlphaOf(top));
}

/// A rectangle of values, addressed by their place on a larger raster.
template <class Value>
struct Plane {
    Plane() = default;
    explicit Plane(const Rect& area, Value value = {})
        : area(area.Empty() ? Rect{} : area), values(size_t(area.Area()), value) {}

    Value& At(int x, int y) { return values[Index(x, y)]; }
    const Value& At(int x, int y) const { return values[Index(x, y)]; }
    /// Beyond the edge, the nearest value within it.
    Value Clamped(int x, int y) const {
        return At(std::clamp(x, area.left, area.right - 1), std::clamp(y, area.top, area.bottom - 1));
    }

    Rect area;
    std::vector<Value> values;

private:
    size_t Index(int x, int y) const { return size_t(y - area.top) * size_t(area.Width()) + size_t(x - area.left); }
};

using Image = Plane<Texel>;
using Mask = Plane<uint8_t>;

/// Calls `visit(x, y)` for each texel, row by row.
template <class Visit>
void ForEachTexel(const Rect area, Visit visit) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) visit(x, y);
}

void DrawOver(Image& target, const Image& source);
void Fade(Image& image, double opacity);
/// The smallest rectangle around all that shows within `region`.
Rect InkOf(const Image& image, const Rect& region);
/// Close to a Gaussian blur of deviation `sigma` texels. Edges are clamped.
void Blur(Image& image, double sigma);
void Blur(Mask& mask, double sigma);

}  // namespace cook
