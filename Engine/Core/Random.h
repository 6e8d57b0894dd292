#pragma once

#include <cstdint>
#include <iterator>

#include "Engine/Core/List.h"
#include "Engine/Core/Math.h"

/// A small seeded generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    /// Uniform in [0, 1].
    float Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }
    /// Either end is possible.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    float Range(Vec2 range) { return Range(range.x, range.y); }
    /// Never `max`; `min` when the range is empty.
    int Range(int min, int max) { return max > min ? min + static_cast<int>(Next() % (max - min)) : min; }

private:
    uint64_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    uint64_t state;
};

/// The game's random numbers. Nothing that depends on drawing may take one.
namespace Random {

inline RandomSource source;

inline float Value() {
    return source.Value();
}
inline float Range(float min, float max) {
    return source.Range(min, max);
}
inline float Range(Vec2 range) {
    return source.Range(range);
}
inline int Range(int min, int max) {
    return source.Range(min, max);
}

template <class T>
T Pick(const List<T>& items) {
    return items[Range(0, items.Count())];
}

void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(items) + i, std::begin(items) + Range(0, i + 1));
    }
}

/// Spread evenly over a disc about the origin.
inline Vec2 InDisc(float radius) {
    const float distance = radius * std::sqrt(Value());
    return distance * Heading(360 * Value());
}

}  // namespace Random
