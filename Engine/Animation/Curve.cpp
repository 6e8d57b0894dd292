/*
 * Samples keyed curves and sine waves. The constructor works out the slopes once, from
 * neighbouring keys, and At then needs only the two keys around a time. An easing belongs to the
 * key at the end of a stretch and shapes the way to it.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Core/Math.h"

namespace {

using Ease = Curve::Ease;
using Key = Curve::Key;

float Bounce(float t) {
    // A fall, then hops that each last half as long as the one before.
    constexpr float kFall = 1 / 2.75f;
    float centre = 0;
    float halfWidth = kFall;
    for (int hop = 0; hop < 3 && t > centre + halfWidth; ++hop) {
        // One and a half old half widths are the rest of the old hop plus half of the new one. The
        // fall ends at about 0.364, and the hops at 0.727, 0.909 and 1.
        centre += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - (halfWidth * halfWidth - (t - centre) * (t - centre)) / (kFall * kFall);
}

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    constexpr float kSwings = 3;
    const float rest = 1 - t;
    switch (ease) {
        // Holds the earlier value for the whole stretch; at the key's own time At has already
        // moved on to the next one.
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - rest * rest;
        case Ease::InOut: return SmoothStep(t);
        // Runs past the target and returns: halfway the result is 1.0875, and at the end exactly
        // 1.
        case Ease::Back: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
        case Ease::Bounce: return Bounce(t);
        case Ease::Elastic: return 1 - rest * rest * rest * std::cos(2 * kPi * kSwings * t);
        default: return t;
    }
}

/// The slope where one stretch meets the next. A harmonic mean never carries the curve past either neighbour.
glm::vec4 SlopeBetween(const Key& before, const Key& arrival, const Key& departure, const Key& after) {
    // `arrival` and `departure` are the same key except at a loop's seam, where they are the last
    // and the first. The slope stays 0 if either side comes to rest there.
    const bool arrivesMoving = arrival.ease == Ease::Smooth || arrival.ease == Ease::Linear || arrival.ease == Ease::In;
    const bool leavesResting = after.ease == Ease::Step || after.ease == Ease::In || after.ease == Ease::InOut;
    glm::vec4 slope(0);
    if (!arrivesMoving || leavesResting) return slope;

    const float first = arrival.time - before.time;
    const float second = after.time - departure.time;
    const glm::vec4 in = (arrival.value - before.value) / first;
    const glm::vec4 out = (after.value - departure.value) / second;
    for (int i = 0; i < slope.length(); ++i) {
        // Where the direction turns, or one side is level, the slope stays flat. This also keeps
        // the division below away from zero.
        if (in[i] * out[i] <= 0) continue;
        // The mean is weighted by the two spans. With equal spans, slopes of 1 and 3 give 1.5.
        slope[i] = 3 * (first + second) / ((first + 2 * second) / in[i] + (2 * first + second) / out[i]);
    }
    return slope;
}

}  // namespace

Curve::Curve(std::vector<Key> ordered, float length) : keys(std::move(ordered)) {
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(keys[i - 1], keys[i], keys[i], keys[i + 1]);
    }
    const Key& first = keys.front();
    const Key& last = keys.back();
    if (keys.size() > 2 && first.time == 0 && last.time == length && first.value == last.value) {
        seamSlope = SlopeBetween(keys[keys.size() - 2], last, first, keys[1]);
    }
}

Curve Curve::Wave(float amplitude, float cyclesPerSecond, float phase) {
    // A wave still has one key, because the constructor and Start read the first one.
    Curve curve({Key()}, 0);
    curve.waveAmplitude = amplitude;
    curve.waveFrequency = cyclesPerSecond;
    curve.wavePhase = phase;
    return curve;
}

glm::vec4 Curve::At(float time, bool looping) const {
    if (waveAmplitude != 0) return glm::vec4(waveAmplitude * std::sin(2 * kPi * (waveFrequency * time + wavePhase)));

    // Finds the first key strictly later than `time`. On a key's own time that key is `from`, so
    // its value comes out exactly.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;

    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    if (to->ease != Ease::Smooth) return Lerp(from->value, to->value, Eased(to->ease, t));

    const glm::vec4 leaving = looping && from == keys.begin() ? seamSlope : from->slope;
    const glm::vec4 arriving = looping && to + 1 == keys.end() ? seamSlope : to->slope;
    // A cubic Hermite curve: the first part joins the values at rest, and the second adds the
    // slopes without moving either end. Slopes are per unit of time, hence the factor `span`.
    return Lerp(from->value, to->value, SmoothStep(t)) + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}
