#pragma once

#include <functional>

#include "Engine/Routines/Routine.h"

/// Calls `step` every frame, the first time at once, with the share of `seconds` that has passed. The last call has
/// exactly 1, and the routine ends in that frame.
///
///     co_await Tween(0.5f, [&](float t) { lampT->SetLocalScale(Lerp(from, to, SmoothStep(t))); });
Routine Tween(float seconds, std::function<void(float t)> step);

/// Like `Tween`, but it waits a frame after every step, also after the one that reaches 1, and lands once more.
Routine LateTween(float seconds, std::function<void(float t)> step);
