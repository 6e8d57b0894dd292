#pragma once

#include <glm/vec4.hpp>
#include <vector>

/// Up to four numbers that change over an animation's time.
class Curve {
public:
    /// How a key is arrived at.
    enum class Ease { Smooth, Linear, Step, In, Out, InOut, Back, Bounce, Elastic };

    struct Key {
        float time = 0;
        glm::vec4 value{0};
        Ease ease = Ease::Smooth;
        glm::vec4 slope{0};
    };

    /// At least one key, in order of time.
    Curve(std::vector<Key> keys, float length);
    /// `phase` is in cycles.
    static Curve Wave(float amplitude, float cyclesPerSecond, float phase);

    /// The first and the last value hold outside the keys.
    glm::vec4 At(float time, bool looping) const;
    float Start() const { return keys.front().time; }

private:
    std::vector<Key> keys;
    /// Replaces the resting slope of both ends in a loop, when they meet.
    glm::vec4 seamSlope{0};

    float waveAmplitude = 0;
    float waveFrequency = 0;
    float wavePhase = 0;
};
