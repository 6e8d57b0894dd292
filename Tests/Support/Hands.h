#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Core/Math.h"

class VirtualPad;

/// A player's hands on one device. They reach the game only through SDL's events, and must not outlive the application.
///
/// Only `MoveTo` and a gamepad's plugging in play frames. The rest takes effect, in order, in the frames that follow.
class Hands {
public:
    enum class Device { Mouse, Touch, Gamepad };
    /// A gamepad presses the world with its right trigger and the UI with its south button.
    enum class Target { World, UI };

    Hands(Device device, std::function<void()> playFrame);
    /// Unplugs the gamepad.
    ~Hands();
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    Device Using() const { return device; }

    /// Returns when the pointer is within 2 pixels; false when it cannot get there. A lifted finger only notes the
    /// place.
    bool MoveTo(Vec2 screenPoint);
    /// Heads for a moving target; call it before every frame. A stick stays pushed until `MoveTo` or `ReleaseAll`.
    void AimAt(Vec2 screenPoint);
    Vec2 Position() const;

    void Press(Target target);
    void Release();
    bool IsPressing() const { return pressing.has_value(); }

    /// By touch it takes two fingers, so the first goes down too unless it is already.
    void Zoom(bool held);
    /// Escape, or a gamepad's start button.
    void PressMenu();

    /// These touch the screen whatever the device.
    void SecondFingerDown(Vec2 screenPoint);
    void SecondFingerMove(Vec2 screenPoint);
    void SecondFingerUp();

    void ReleaseAll();

private:
    bool SteerTo(Vec2 screenPoint);
    void PushStick(Vec2 screenPoint);
    void SetPressed(Target target, bool down);

    Device device;
    std::function<void()> playFrame;
    std::unique_ptr<VirtualPad> pad;

    /// What the stick was last seen to do, in pixels a second at full tilt.
    float stickSpeed;

    Vec2 place;
    std::optional<Target> pressing;
    std::optional<Vec2> secondFinger;
    bool zooming = false;
    bool zoomHoldsFirstFinger = false;
};
