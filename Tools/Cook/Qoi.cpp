/*
 * Encodes an image as QOI in one pass over its texels. Each texel extends a run or gets the first
 * form that fits, tried from short to long, measured against the previous texel and a table of 64
 * seen ones. Channels are written premultiplied, as they are stored.
 */
#include "Qoi.h"

#include <array>

namespace cook {
namespace {

enum Operation { Index = 0x00, Difference = 0x40, Luma = 0x80, Run = 0xc0, Rgb = 0xfe, Rgba = 0xff };
// A run of 63 would be stored as 0xc0 | 62 = 0xfe, which already means Rgb.
constexpr int longestRun = 62;

bool Fits(int value, int bias) {
    return value >= -bias && value < bias;
}

}  // namespace

std::string EncodeQoi(const Image& image) {
    std::string bytes = "qoif";
    bytes.reserve(image.values.size() * 2);
    const auto put = [&](auto... values) { (bytes.push_back(char(values)), ...); };
    for (const int size : {image.area.Width(), image.area.Height()}) put(size >> 24, size >> 16, size >> 8, size);
    constexpr int channels = 4, srgb = 0;
    put(channels, srgb);

    std::array<Texel, 64> seen{};
    Texel previous = 0xff000000;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0) put(Run | (run - 1));
        run = 0;
    };
    for (const Texel texel : image.values) {
        if (texel == previous) {
            if (++run == longestRun) endRun();
            continue;
        }
        endRun();
        const uint8_t r = uint8_t(texel >> 16), g = uint8_t(texel >> 8), b = uint8_t(texel);
        const unsigned slot = (r * 3u + g * 5u + b * 7u + AlphaOf(texel) * 11) % seen.size();
        // Differences wrap at 256, so going from 255 to 0 counts as 1. Differences of 1, 0 and -1
        // are stored as 3, 2 and 1, giving the byte 0x79.
        const int dr = int8_t(r - (previous >> 16)), dg = int8_t(g - (previous >> 8)), db = int8_t(b - previous);
        if (seen[slot] == texel)
            put(Index | slot);
        else if (AlphaOf(texel) != AlphaOf(previous))
            put(Rgba, r, g, b, AlphaOf(texel));
        else if (Fits(dr, 2) && Fits(dg, 2) && Fits(db, 2))
            put(Difference | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
        else if (Fits(dg, 32) && Fits(dr - dg, 8) && Fits(db - dg, 8))
            put(Luma | (dg + 32), (dr - dg + 8) << 4 | (db - dg + 8));
        else
            put(Rgb, r, g, b);
        seen[slot] = previous = texel;
    }
    // Writes out a run that reaches the last texel.
    endRun();
    put(0, 0, 0, 0, 0, 0, 0, 1);
    return bytes;
}

}  // namespace cook
