#pragma once

#include <cstdint>

namespace cook {

/// Random numbers that are the same with every compiler, which the standard distributions are not.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }
    double Between(double low, double high) { return low + (high - low) * double(Next() >> 11) * 0x1p-53; }

private:
    uint64_t state;
};

}  // namespace cook
