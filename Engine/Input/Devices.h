#pragma once

#include <array>

#include "Engine/Core/Math.h"

/// A key or a button. It changes at most once a frame, so no press goes unseen.
struct ButtonState {
    bool held = false;
    /// In this frame only.
    bool pressed = false;
    bool released = false;

    void Set(bool down) {
        if (down != held) (down ? pressed : released) = true;
        held = down;
    }
    void BeginFrame() { pressed = released = false; }
};

/// One state for each value of an enumeration that ends with `Count`.
template <class Name>
struct Buttons : std::array<ButtonState, static_cast<size_t>(Name::Count)> {
    ButtonState& operator[](Name name) { return this->at(static_cast<size_t>(name)); }
    const ButtonState& operator[](Name name) const { return this->at(static_cast<size_t>(name)); }
};

enum class DeviceKind { Keyboard, Mouse, Touchscreen, Gamepad, Joystick };

enum class MouseButton { Left, Right, Middle, Count };

/// The system's mouse, or the virtual one that a script moves. Positions are screen points.
struct Mouse {
    Vec2 position{0};
    Vec2 delta{0};
    /// Notches turned in this frame; up is positive.
    Vec2 scroll{0};
    Buttons<MouseButton> buttons{};
};

/// The keys that can be bound.
enum class Key { Escape, Enter, Up, Down, Left, Right, W, A, S, D, LeftCtrl, LeftAlt, LeftShift, Count };

struct Keyboard {
    Buttons<Key> keys{};
};

struct Touch {
    Vec2 position{0};
    ButtonState press;
};

struct Touchscreen {
    static constexpr int kFingers = 5;

    /// A finger keeps the first place that was free when it came down.
    std::array<Touch, kFingers> touches;
    /// Of the primary finger, the one that came down on an empty screen. It stays when the finger lifts.
    Vec2 position{0};
    /// Held for the one frame in which the primary finger ends a short, still touch.
    ButtonState tap;
};

enum class PadButton { South, East, West, Start, LeftTrigger, RightTrigger, Up, Down, Left, Right, Count };

struct Gamepad {
    enum class Family { Xbox, PlayStation };
    /// A stick reads 0 up to this share of its travel and grows evenly from there.
    static constexpr float kDeadZone = 0.15f;

    Family family = Family::Xbox;
    /// Up is positive.
    Vec2 leftStick{0};
    Vec2 rightStick{0};
    Buttons<PadButton> buttons{};
};

/// A controller with no known gamepad layout.
struct Joystick {
    Vec2 stick{0};
    ButtonState trigger;
};
