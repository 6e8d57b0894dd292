#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Input/Devices.h"

union SDL_Event;

/// The input devices as they are in this frame.
///
/// Events are queued, and a frame takes either moves or button changes from the queue, never both, and one change of
/// each button. So whatever was picked under the pointer is current when a press acts, and no tap is lost.
namespace Input {

/// A press that lasts longer is not a tap. It exceeds the longest frame, so a hitch cannot spoil one.
inline constexpr float kTapSeconds = 0.5f;

/// The player took up another kind of device. Raised before the actions hear what it did.
inline Event<> onDeviceChanged;
/// Raised every frame, after the devices and the actions and before the pointer events.
inline Event<> onAfterUpdate;

const Mouse& CurrentMouse();
const Keyboard& CurrentKeyboard();
const Touchscreen& CurrentTouchscreen();
/// The one used last; null when none is plugged in.
const Gamepad* CurrentGamepad();
const Joystick* CurrentJoystick();

DeviceKind LastUsedDevice();
/// True in a frame whose releases came from losing the focus or a device. They must not count as clicks.
bool Interrupted();

/// Moves the system's pointer. That does not count as using the mouse.
void WarpMouse(Vec2 screenPoint);

/// A mouse that a script writes to, from `onAfterUpdate`. The UI points with it while a gamepad is in use.
Mouse& AddVirtualMouse();
void RemoveVirtualMouse();
/// Null unless it has been added.
Mouse* VirtualMouse();

/// "Fire1", "Fire2" and "Fire3": each is a mouse button, a key and a gamepad button at once.
ButtonState NamedButton(std::string_view name);
inline const ButtonState& MouseButtonState(MouseButton button) {
    return CurrentMouse().buttons[button];
}
inline Vec2 MousePosition() {
    return CurrentMouse().position;
}

// For the application's frame.
void Startup();
void HandleEvent(const SDL_Event& event);
void Update();
void Shutdown();

}  // namespace Input
