/*
 * Awaits each tween before the next, so steps don't overlap: 3 s pause, 1 s fade in, three presses
 * of 0.5 s down and 0.5 s back, 1 s fade out, 8 s a round.
 */
#include "Scripts/Misc/Help/PressHint.h"

#include "Scripts/Misc/Tweens.h"

Routine C_PressHint(Ref<Image> pressImage) {
    constexpr float kPauseSeconds = 3;
    constexpr float kAppearSeconds = 1;
    constexpr int kPresses = 3;
    constexpr float kPressedScale = 0.8f;
    constexpr float kPressSeconds = 0.5f;

    while (true) {
        co_await Seconds(kPauseSeconds);
        co_await C_AlphaChange(pressImage, 1, kAppearSeconds);
        for (int i = 0; i < kPresses; ++i) {
            co_await C_ScaleChange(pressImage->node, kPressedScale, kPressSeconds);
            co_await C_ScaleChange(pressImage->node, 1, kPressSeconds);
        }
        co_await C_AlphaChange(pressImage, 0, kAppearSeconds);
    }
}
