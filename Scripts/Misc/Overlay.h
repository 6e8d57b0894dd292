#pragma once

#include "Engine/Engine.h"

/// The steps of opening and closing an overlay, for those that are not a `Puzzle`.
namespace Overlay {

inline constexpr float kFadeSeconds = 1;

/// Makes it invisible and deaf at once.
void Conceal(Ref<CanvasGroup> group);

/// Freezes the hero and keeps the pointer from the world.
void TakeInput();
/// Releases both.
void ReturnInput();

/// Fades it all the way in or out, whatever its alpha is now, and leaves its input alone.
Routine ShowHide(Ref<CanvasGroup> group, bool isShow);
/// Fades it in; it takes taps from then on.
Routine C_Show(Ref<CanvasGroup> group);
/// Takes no more taps, runs `fade` and gives the pointer back to the world.
Routine C_Hide(Ref<CanvasGroup> group, Routine fade);
/// Takes no more taps, fades it out after the delay and gives the pointer back to the world.
Routine C_Hide(Ref<CanvasGroup> group, float delay = 0);
/// Runs `hide`, releases the hero and switches `root` off, which ends every routine that was started beneath `root`.
Routine C_Close(Routine hide, Ref<Node> root);
/// Hides it, releases the hero and switches `root` off.
Routine C_Close(Ref<CanvasGroup> group, Ref<Node> root);

}  // namespace Overlay
