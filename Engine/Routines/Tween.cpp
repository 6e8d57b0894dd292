/*
 * Coroutines that step a value from this frame's delta up to 1.
 */
#include "Engine/Routines/Tween.h"

#include "Engine/Core/Time.h"

Routine Tween(float seconds, std::function<void(float)> step) {
    // With no duration the loop is skipped, so nothing divides by 0.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1);
}

Routine LateTween(float seconds, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        step(std::min(elapsed / seconds, 1.0f));
        co_await NextFrame();
    }
    step(1);
}
