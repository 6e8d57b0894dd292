#pragma once

#include <cstdint>

/// The game's clock. It moves only when a frame begins.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 1.0f / 3;

    /// The length of this frame in seconds; inside a physics step, of the step.
    static float Delta() { return inPhysicsStep ? kFixedDelta : delta; }
    /// Seconds since the game began.
    static double Now() { return now; }
    static int64_t Frame() { return frame; }

private:
    friend class Application;

    static inline float delta = 0;
    static inline double now = 0;
    static inline int64_t frame = 0;
    static inline bool inPhysicsStep = false;
};
