#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

struct Voice;

/// Where the sound goes. Every voice is decoded as it plays, off the main thread, so nothing is loaded or kept.
namespace Audio {

enum class Output {
    None,
    /// Without one there is a warning, and silence.
    Device,
    /// Sound moves on only inside `Listen`.
    Loopback,
};

inline constexpr int kLoopbackRate = 44100;

/// Ends whatever output there was before.
void Startup(Output output);
void Shutdown();

bool IsAudible();
void Play(std::shared_ptr<Voice> voice);

/// The next stretch of the loopback mix, with the left channel in x and the right in y.
std::vector<Vec2> Listen(float seconds);

}  // namespace Audio
