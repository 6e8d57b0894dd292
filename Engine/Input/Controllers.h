#pragma once

#include <SDL.h>

#include <map>

#include "Engine/Input/Devices.h"

/// A gamepad or a joystick that is plugged in.
class Controller {
public:
    explicit Controller(int deviceIndex);
    ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    Gamepad gamepad;
    Joystick joystick;
    /// The left and the right stick before the dead zone.
    std::array<Vec2, 2> rawSticks{};

    DeviceKind Kind() const { return pad ? DeviceKind::Gamepad : DeviceKind::Joystick; }
    bool Attached() const { return SDL_JoystickGetAttached(handle); }
    Vec2& Stick(int index);
    /// Null for a button that cannot be bound.
    ButtonState* PadButtonOf(int sdlButton);

    static Vec2 WithDeadZone(Vec2 rawStick);

private:
    SDL_GameController* pad = nullptr;
    SDL_Joystick* handle = nullptr;
};

/// The controllers that are plugged in, and which of each kind was used last.
class Controllers {
public:
    void Plug(int deviceIndex);
    void Unplug(SDL_JoystickID id);

    Controller* Find(SDL_JoystickID id);
    Controller* Current(DeviceKind kind);
    void MakeCurrent(const Controller& controller) { lastUsed[controller.Kind()] = &controller; }

    void ForEachButton(void (*visit)(ButtonState&));

private:
    std::map<SDL_JoystickID, Controller> plugged;
    std::map<DeviceKind, const Controller*> lastUsed;
};
