/*
 * Keeps one set of devices for the whole program, and every query reads from it. HandleEvent only
 * queues. Update plays the queue into the devices, then raises onDeviceChanged if the kind
 * changed, updates the actions and raises onAfterUpdate, so listeners to the last find devices and
 * actions already current.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Actions.h"
#include "Engine/Input/DeviceReader.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Screen.h"

namespace Input {
namespace {

struct NamedBinding {
    std::string_view name;
    MouseButton mouseButton;
    Key key;
    PadButton padButton;
};

constexpr NamedBinding kNamedButtons[] = {
    {"Fire1", MouseButton::Left, Key::LeftCtrl, PadButton::South},
    {"Fire2", MouseButton::Right, Key::LeftAlt, PadButton::East},
    {"Fire3", MouseButton::Middle, Key::LeftShift, PadButton::West},
};

DeviceReader devices;

}  // namespace

const Mouse& CurrentMouse() {
    return devices.mouse;
}

const Keyboard& CurrentKeyboard() {
    return devices.keyboard;
}

const Touchscreen& CurrentTouchscreen() {
    return devices.touchscreen;
}

const Gamepad* CurrentGamepad() {
    const Controller* controller = devices.controllers.Current(DeviceKind::Gamepad);
    return controller ? &controller->gamepad : nullptr;
}

const Joystick* CurrentJoystick() {
    const Controller* controller = devices.controllers.Current(DeviceKind::Joystick);
    return controller ? &controller->joystick : nullptr;
}

DeviceKind LastUsedDevice() {
    return devices.lastUsed;
}

bool Interrupted() {
    return devices.happened.interruption;
}

void WarpMouse(Vec2 screenPoint) {
    devices.WarpMouse(screenPoint);
}

// Adding it twice gives the same mouse with its state kept. The reference is good until
// RemoveVirtualMouse or Shutdown.
Mouse& AddVirtualMouse() {
    return devices.virtualMouse ? *devices.virtualMouse : devices.virtualMouse.emplace();
}

void RemoveVirtualMouse() {
    devices.virtualMouse.reset();
}

Mouse* VirtualMouse() {
    return devices.virtualMouse ? &*devices.virtualMouse : nullptr;
}

// Merges the three sources flag by flag, so the flags can mix: letting go of LeftCtrl while the
// left mouse button stays down gives held and released together. The virtual mouse is not
// consulted.
ButtonState NamedButton(std::string_view name) {
    const auto binding = std::ranges::find(kNamedButtons, name, &NamedBinding::name);
    if (binding == std::end(kNamedButtons)) throw std::invalid_argument(Concat("no button is named '", name, "'"));

    const Gamepad* gamepad = CurrentGamepad();
    ButtonState any;
    // Without a gamepad, a blank state stands in and adds nothing.
    for (const ButtonState& button : {devices.mouse.buttons[binding->mouseButton], devices.keyboard.keys[binding->key],
                                      gamepad ? gamepad->buttons[binding->padButton] : ButtonState()}) {
        any = {any.held || button.held, any.pressed || button.pressed, any.released || button.released};
    }
    return any;
}

void Startup() {
    // Without a display no window has the focus, and SDL would drop every controller event.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, Application::Settings().headless ? "1" : "0");
    // Failure is only logged, and startup goes on without gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning(Concat("No gamepads: ", SDL_GetError()));
    devices.mouse.position = Screen::Size() / 2.0f;
}

void HandleEvent(const SDL_Event& event) {
    devices.Enqueue(event);
}

void Update() {
    devices.ReadFrame();
    // Assigning fresh buttons clears `held` without setting `released`, so a press that is cut off
    // here ends with no release.
    if (devices.happened.deviceChange) {
        // Its script stops writing to it when the gamepad is put down, perhaps in the middle of a press.
        if (devices.virtualMouse) devices.virtualMouse->buttons = {};
        onDeviceChanged();
    }
    ActionAsset::UpdateAll();
    onAfterUpdate();
}

void Shutdown() {
    // Drops the queue and the virtual mouse too, while the subsystem is still open.
    devices = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace Input
