#pragma once

#include <deque>
#include <optional>

#include "Engine/Input/Controllers.h"

/// Plays SDL's events into the devices, as many in each frame as it can without hiding one from the game.
class DeviceReader {
public:
    Mouse mouse;
    std::optional<Mouse> virtualMouse;
    Keyboard keyboard;
    Touchscreen touchscreen;
    Controllers controllers;
    DeviceKind lastUsed = DeviceKind::Mouse;

    /// What has happened in this frame.
    struct Happened {
        bool move = false;
        bool buttonChange = false;
        bool deviceChange = false;
        bool interruption = false;
    } happened;

    void Enqueue(const SDL_Event& event);
    void ReadFrame();
    void WarpMouse(Vec2 screenPoint);

private:
    struct Queued {
        SDL_Event event;
        double time;
    };
    struct PrimaryTouch {
        Vec2 start;
        double time;
        bool still = true;
    };

    void ForEachButton(void (*visit)(ButtonState&));

    // Each of these returns false when the event must wait for the next frame. It is then offered again, so what it
    // has already done must be harmless to repeat.
    bool Apply(const SDL_Event& event, double time);
    bool Use(DeviceKind kind, const Controller* controller = nullptr);
    bool Move(Vec2& position, Vec2 to);
    bool Change(ButtonState* button, bool down, DeviceKind kind, const Controller* controller = nullptr);
    bool Interrupt();

    bool MoveMouse(int windowX, int windowY);
    bool FingerDown(const SDL_TouchFingerEvent& event, double time);
    bool FingerMove(const SDL_TouchFingerEvent& event);
    bool FingerUp(const SDL_TouchFingerEvent& event, double time);
    Touch* TouchOf(const SDL_TouchFingerEvent& event);

    bool ApplyToController(const SDL_Event& event, SDL_JoystickID id, DeviceKind kind);
    bool MoveAxis(Controller& controller, int axis, int amount);
    bool Unplug(SDL_JoystickID id);

    std::deque<Queued> queue;
    std::optional<Vec2> warpTarget;
    std::array<std::pair<SDL_TouchID, SDL_FingerID>, Touchscreen::kFingers> fingerIds{};
    /// While the first touch is the primary finger.
    std::optional<PrimaryTouch> primary;
};
