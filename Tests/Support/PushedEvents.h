#pragma once

#include <SDL.h>

#include "Engine/Core/Math.h"

/// Puts into SDL's queue what a device would. Positions are screen points.
namespace Push {

void MouseMove(Vec2 point);
void MouseButton(Vec2 point, Uint8 button, bool down);
void Wheel(int notches);
/// `type` is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP.
void Finger(SDL_EventType type, SDL_FingerID finger, Vec2 point);
void KeyStroke(SDL_Scancode key);
void FocusLoss();

}  // namespace Push
