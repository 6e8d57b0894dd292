/*
 * Composites, fades, measures and blurs rasters that are placed on one larger raster. Both Blur
 * overloads go through BlurPlane, which treats the values as plain bytes, so that colour channels
 * and mask values share one column pass. Rows are blurred by turning the plane on its side and
 * running that pass again.
 */
#include "Image.h"

namespace cook {
namespace {

/// A box blur down the columns, whole rows at a time so that it vectorises. The box's two end rows count in part.
void BlurColumns(const uint8_t* source, uint8_t* __restrict target, size_t stride, int height, double radius) {
    const int whole = int(radius);
    // Full rows weigh 1 and the two end rows `part`, so the weights add up to 2 * radius + 1. A
    // radius of 1.5 gives 3 + 2 * .5 = 4, hence a scale of .25.
    const float part = float(radius - whole), scale = float(1 / (2 * radius + 1));
    const auto row = [&](int y) { return source + size_t(std::clamp(y, 0, height - 1)) * stride; };
    std::vector<int> sums(stride);
    int* __restrict sum = sums.data();
    for (int y = -whole; y <= whole; ++y)
        for (size_t i = 0; i < stride; ++i) sum[i] += row(y)[i];
    for (int y = 0; y < height; ++y, target += stride) {
        const uint8_t *above = row(y - whole - 1), *leaving = row(y - whole), *below = row(y + whole + 1);
        for (size_t i = 0; i < stride; ++i) {
            target[i] = uint8_t((float(sum[i]) + part * float(above[i] + below[i])) * scale + .5f);
            // Slides the window one row down, so the cost per row does not depend on the radius.
            sum[i] += below[i] - leaving[i];
        }
    }
}

template <class Value>
void Transpose(const Value* source, Value* target, int width, int height) {
    constexpr int block = 32;
    for (int top = 0; top < height; top += block)
        for (int left = 0; left < width; left += block)
            ForEachTexel({left, top, std::min(width, left + block), std::min(height, top + block)},
                         [=](int x, int y) { target[long{x} * height + y] = source[long{y} * width + x]; });
}

template <class Value>
void BlurPlane(Plane<Value>& plane, double sigma) {
    if (sigma <= 0 || plane.area.Empty()) return;
    // Three boxes of radius r have a variance of r (r + 1).
    const double radius = std::sqrt(sigma * sigma + .25) - .5;
    std::vector<Value> spare(plane.values.size());
    auto* here = reinterpret_cast<uint8_t*>(plane.values.data());
    auto* there = reinterpret_cast<uint8_t*>(spare.data());
    int width = plane.area.Width(), height = plane.area.Height();
    // Three passes leave the result in `spare`, and the transposition carries it back sideways.
    // The second turn undoes the first, which is why width and height swap in between.
    for (int axis = 0; axis < 2; ++axis, std::swap(width, height)) {
        const size_t stride = size_t(width) * sizeof(Value);
        BlurColumns(here, there, stride, height, radius);
        BlurColumns(there, here, stride, height, radius);
        BlurColumns(here, there, stride, height, radius);
        Transpose(spare.data(), plane.values.data(), width, height);
    }
}

}  // namespace

void DrawOver(Image& target, const Image& source) {
    ForEachTexel(target.area.Within(source.area), [&](int x, int y) {
        // A texel of zero would leave the target unchanged, so it is skipped.
        if (const Texel texel = source.At(x, y)) target.At(x, y) = Over(texel, target.At(x, y));
    });
}

void Fade(Image& image, double opacity) {
    if (opacity >= 1) return;
    const auto factor = unsigned(std::lround(opacity * 255));
    for (Texel& texel : image.values) texel = Faded(texel, factor);
}

Rect InkOf(const Image& image, const Rect& region) {
    const Rect area = region.Within(image.area);
    Rect ink;
    for (int y = area.top; y < area.bottom; ++y) {
        int left = area.left, right = area.right;
        while (left < right && !image.At(left, y)) ++left;
        while (left < right && !image.At(right - 1, y)) --right;
        // A clear row ends with left == right and so adds an empty rectangle.
        ink = ink.Joined({left, y, right, y + 1});
    }
    return ink;
}

void Blur(Image& image, double sigma) {
    BlurPlane(image, sigma);
}

void Blur(Mask& mask, double sigma) {
    BlurPlane(mask, sigma);
}

}  // namespace cook
