#pragma once

#include <SDL.h>

#include "Engine/Core/Math.h"

/// A gamepad that SDL takes for a real one, plugged in for as long as this lives.
class VirtualPad {
public:
    explicit VirtualPad(bool playStation = false);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void SetButton(SDL_GameControllerButton button, bool down);
    void SetTrigger(SDL_GameControllerAxis trigger, bool down);
    /// As the game will read it, beyond the dead zone.
    void SetLeftStick(Vec2 value);

private:
    SDL_Joystick* joystick;
};
