/*
 * Gives rasterised images a paper look by wavering their edges, adding grain and casting soft
 * shadows. Two noise fields are made from fixed seeds, fitted to each resolution on first use and
 * kept for later calls. Tear and AddGrain read them row by row, in bands handed to ParallelFor.
 * The noise is looked up by a texel's coordinates rather than its place within the image, so
 * images cut from the same raster agree where they meet.
 */
#include "Finish.h"

#include <map>
#include <mutex>

#include "Parallel.h"
#include "Random.h"

namespace cook {
namespace {

// Lengths are in picture units, for a data-shadow of 1.
constexpr double tearDepth = 1.5;
// Right and down, as y grows downwards.
constexpr Point shadowOffset{4.5, 6.5};
constexpr double shadowSoftness = 5;
constexpr double shadowStrength = .4;
constexpr Texel shadowColour = 0xff0d1a24;
/// Alpha below this is light, glass or mist, and casts nothing.
constexpr int solidAlpha = 236;

/// The noise repeats after this many picture units.
constexpr int period = 512;
using Field = Plane<float>;

// The remainder of a negative number is negative in C++, so -3 in 512 needs the second step to
// become 509.
int Wrapped(int value, int size) {
    return (value % size + size) % size;
}

/// Adds smooth noise that repeats with the field, with so many bumps across and down.
void AddNoise(Field& field, int columns, int rows, double strength, Random& random) {
    Field knots({0, 0, columns, rows});
    for (float& knot : knots.values) knot = float(random.Between(-strength, strength));
    // Flat at both ends, so no crease shows where two bumps join.
    const auto eased = [](double t) { return t * t * (3 - 2 * t); };
    ForEachTexel(field.area, [&](int x, int y) {
        // With 23 columns, x = 511 gives u = 22.96: between knot 22 and, wrapped round, knot 0,
        // which is also where x = 0 starts.
        const double u = double(x) * columns / period, v = double(y) * rows / period;
        const int column = int(u), row = int(v);
        const auto across = [&](int r) {
            return std::lerp(knots.At(column, r), knots.At((column + 1) % columns, r), eased(u - column));
        };
        field.At(x, y) += float(std::lerp(across(row), across((row + 1) % rows), eased(v - row)));
    });
}

/// The paper's lightness about zero: a fine tooth, a faint cloudiness and short curved fibres.
Field MakeGrain() {
    constexpr int fibres = 2600;
    Random random(1);
    Field grain({0, 0, period, period});
    AddNoise(grain, 331, 211, .062, random);
    AddNoise(grain, 127, 149, .013, random);
    AddNoise(grain, 29, 23, .005, random);
    for (int fibre = 0; fibre < fibres; ++fibre) {
        Point at{random.Between(0, period), random.Between(0, period)};
        double heading = random.Between(0, 360);
        const double curl = random.Between(-6, 6), lightness = random.Between(-.04, .055);
        // Each step goes one unit forward and then turns by the same curl, which bends the fibre
        // into an arc.
        for (int left = int(random.Between(6, 22)); left > 0; --left, heading += curl) {
            at = at + Matrix::Turn(heading) * Point{1, 0};
            // A fibre that leaves one edge goes on at the opposite one, so the repeat has no seam.
            grain.At(Wrapped(int(std::floor(at.x)), period), Wrapped(int(std::floor(at.y)), period)) +=
                float(lightness);
        }
    }
    return grain;
}

// The strengths add up to 1, so values stay within -1 and 1 and Tear's depth is the furthest a
// texel can shift.
Field MakeWobble() {
    Random random(2);
    Field wobble({0, 0, period, period});
    AddNoise(wobble, 23, 23, .7, random);
    AddNoise(wobble, 61, 61, .3, random);
    return wobble;
}

/// One period of `field` in texels. Averaging lets coarse texels lose the grain where sampling would enlarge it.
Field Resampled(const Field& field, double resolution) {
    // Rounded to whole texels, so that the field still repeats exactly.
    const int size = std::max(1, int(std::lround(period * resolution)));
    // At resolution .25 a texel spans 4 units and averages 5 by 5 samples; at 2 a single sample is
    // enough.
    const int samples = int(std::ceil(1.25 / resolution));
    Field result({0, 0, size, size});
    const auto source = [&](int texel, int sample) { return int((texel + (sample + .5) / samples) * period / size); };
    ForEachTexel(result.area, [&](int x, int y) {
        ForEachTexel({0, 0, samples, samples},
                     [&](int i, int j) { result.At(x, y) += field.At(source(x, i), source(y, j)); });
        result.At(x, y) /= float(samples * samples);
    });
    return result;
}

template <Field (*Make)()>
const Field& AtResolution(double resolution) {
    // Each maker has its own set of these. A map never moves its entries and a filled one is not
    // changed again, so the returned reference stays good after the lock is released.
    static const Field original = Make();
    static std::map<double, Field> fields;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    const auto [entry, fresh] = fields.try_emplace(resolution);
    if (fresh) entry->second = Resampled(original, resolution);
    return entry->second;
}

/// Walks along a row of a field for ever.
class FieldRow {
public:
    // Needs a field that starts at 0, 0; the start may be anywhere, even negative.
    FieldRow(const Field& field, int x, int y)
        : size(field.area.right), x(Wrapped(x, size)), row(&field.At(0, Wrapped(y, size))) {}

    float Next() {
        if (x == size) x = 0;
        return row[x++];
    }

private:
    // `size` must be declared before `x`, whose initialiser uses it.
    int size, x;
    const float* row;
};

// Bands may run at the same time, so `visit` should write to its own row only. For 600 rows there
// are three bands, the last one 88 rows high.
template <class Visit>
void ForEachRow(const Rect& area, Visit visit) {
    constexpr int band = 256;
    ParallelFor(size_t(area.Height() + band - 1) / band, [&](size_t index) {
        const int top = area.top + int(index) * band;
        for (int y = top; y < std::min(area.bottom, top + band); ++y) visit(y);
    });
}

/// `weight` runs from 0, all `from`, to 256.
Texel Mixed(Texel from, Texel to, unsigned weight) {
    // Handles two channels in one multiplication. Each has 16 bits of room, and since the weights
    // add up to 256 the largest sum, 255 * 256, just fits.
    constexpr uint32_t lanes = 0x00ff00ff;
    const uint32_t low = (from & lanes) * (256 - weight) + (to & lanes) * weight;
    const uint32_t high = (from >> 8 & lanes) * (256 - weight) + (to >> 8 & lanes) * weight;
    return (low >> 8 & lanes) | (high & ~lanes);
}

}  // namespace

// Uses the larger of the two offsets for all sides: a size of 1 reaches 6.5 + 15 = 21.5 units.
double PaperReach(double size) {
    return size * (shadowOffset.y + BlurReach(shadowSoftness));
}

double BlurReach(double blur) {
    return 3 * blur;
}

void Tear(Image& image, const Raster& raster, double size, int pattern) {
    if (size <= 0) return;
    constexpr double deepest = 2;
    const Field& wobble = AtResolution<MakeWobble>(raster.resolution);
    // In 256ths of a texel: size 1 at resolution 1 gives 384, a shift of up to 1.5 texels. Beyond
    // size 2 the tear gets no deeper.
    const auto depth = float(256 * tearDepth * std::min(size, deepest) * raster.resolution);
    // `apart` reads the vertical shift from another part of the field, or both shifts would be
    // equal and edges would move only along one diagonal.
    const int phase = pattern * 37, apart = wobble.area.right / 3;
    // A separate image, because neighbours must be read before they are torn.
    Image torn(image.area);
    ForEachRow(image.area, [&](int y) {
        FieldRow across(wobble, image.area.left + phase, y + phase),
            down(wobble, image.area.left + apart, y + phase + apart);
        for (int x = image.area.left; x < image.area.right; ++x) {
            // The shift splits into whole texels and a fraction: -64 becomes -1 and 192/256,
            // together a quarter texel back.
            const int dx = int(across.Next() * depth), dy = int(down.Next() * depth);
            const int u = x + (dx >> 8), v = y + (dy >> 8);
            const Texel a = image.Clamped(u, v), b = image.Clamped(u + 1, v), c = image.Clamped(u, v + 1),
                        d = image.Clamped(u + 1, v + 1);
            // Mixing four equal texels gives the same texel, so flat areas skip the work.
            torn.At(x, y) =
                a == b && a == c && a == d ? a : Mixed(Mixed(a, b, dx & 255), Mixed(c, d, dx & 255), dy & 255);
        }
    });
    image = std::move(torn);
}

void AddGrain(Image& image, const Raster& raster) {
    // Some of the grain ignores the colour, so that night scenes keep it.
    constexpr float byColour = .56f, even = .24f;
    const Field& grain = AtResolution<MakeGrain>(raster.resolution);
    ForEachRow(image.area, [&](int y) {
        FieldRow row(grain, image.area.left, y);
        for (int x = image.area.left; x < image.area.right; ++x) {
            const float lightness = row.Next();
            Texel& texel = image.At(x, y);
            if (!texel) continue;
            const int alpha = int(AlphaOf(texel));
            // Colours are premultiplied, so the even part is scaled by alpha; the half rounds to
            // the nearest value.
            const float gain = 1 + lightness * byColour, lift = lightness * even * float(alpha) + .5f;
            const auto channel = [&](int shift) {
                // No channel may exceed alpha in a premultiplied texel.
                return Texel(std::clamp(int(float(texel >> shift & 255) * gain + lift), 0, alpha)) << shift;
            };
            texel = Texel(alpha) << 24 | channel(16) | channel(8) | channel(0);
        }
    });
}

// The shadow is made only within the sheet's own area, so that image needs a margin as wide as
// PaperReach for it to fall on.
void CastShadow(Image& ground, const Image& sheet, const Raster& raster, double size, ShadowFalls falls) {
    if (size <= 0) return;
    const double scale = size * raster.resolution;
    const int dx = int(std::lround(shadowOffset.x * scale)), dy = int(std::lround(shadowOffset.y * scale));
    Mask shade(sheet.area);
    ForEachTexel(shade.area, [&](int x, int y) {
        // Looks back against the offset, to the texel that would cast its shadow here.
        const int alpha = int(AlphaOf(sheet.Clamped(x - dx, y - dy)));
        // Rises from 0 at alpha 236 to 102 at 255, so nearly solid edges cast a partial shadow.
        shade.At(x, y) = uint8_t(std::max(0, alpha - solidAlpha) * int(255 * shadowStrength) / (255 - solidAlpha));
    });
    Blur(shade, shadowSoftness * scale);
    ForEachTexel(shade.area.Within(ground.area), [&](int x, int y) {
        const unsigned darkness = shade.At(x, y);
        if (!darkness) return;
        Texel& texel = ground.At(x, y);
        const Texel shadow = Faded(shadowColour, darkness);
        // On paper only, the shadow is scaled by the ground's alpha, which leaves that alpha as it
        // was and empty ground empty.
        texel =
            (falls == ShadowFalls::OnPaperOnly ? Faded(shadow, AlphaOf(texel)) : shadow) + Faded(texel, 255 - darkness);
    });
}

}  // namespace cook
