/*
 * Opens SDL controllers and keeps them by instance ID, with a note of which one of a kind was used
 * last. Plug builds a Controller in place, Unplug destroys it and so closes the device, and
 * Current picks the one to read. The notes are bare pointers into the map, whose entries stay put
 * when others come or go.
 */
#include "Engine/Input/Controllers.h"

#include "Engine/Platform/Application.h"

namespace {

Gamepad::Family FamilyOf(SDL_GameController* pad) {
    switch (SDL_GameControllerGetType(pad)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return Gamepad::Family::PlayStation;
        default: return Gamepad::Family::Xbox;
    }
}

}  // namespace

Controller::Controller(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex)) pad = SDL_GameControllerOpen(deviceIndex);
    // A gamepad's joystick handle is borrowed from the pad, so the destructor closes one or the
    // other, not both.
    handle = pad ? SDL_GameControllerGetJoystick(pad) : SDL_JoystickOpen(deviceIndex);
    if (pad) gamepad.family = FamilyOf(pad);
}

Controller::~Controller() {
    if (pad) {
        SDL_GameControllerClose(pad);
    } else if (handle) {
        SDL_JoystickClose(handle);
    }
}

Vec2& Controller::Stick(int index) {
    // A plain joystick has a single stick, whatever the index.
    if (!pad) return joystick.stick;
    return index == 0 ? gamepad.leftStick : gamepad.rightStick;
}

ButtonState* Controller::PadButtonOf(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return &gamepad.buttons[PadButton::South];
        case SDL_CONTROLLER_BUTTON_B: return &gamepad.buttons[PadButton::East];
        case SDL_CONTROLLER_BUTTON_X: return &gamepad.buttons[PadButton::West];
        case SDL_CONTROLLER_BUTTON_START: return &gamepad.buttons[PadButton::Start];
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return &gamepad.buttons[PadButton::Up];
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return &gamepad.buttons[PadButton::Down];
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return &gamepad.buttons[PadButton::Left];
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return &gamepad.buttons[PadButton::Right];
        default: return nullptr;
    }
}

Vec2 Controller::WithDeadZone(Vec2 rawStick) {
    // Stretches the length so that it starts from 0 at the edge of the dead zone: a push half way
    // between that edge and 1 gives 0.5.
    return Normalized(rawStick) * InverseLerp(Gamepad::kDeadZone, 1, Length(rawStick));
}

void Controllers::Plug(int deviceIndex) {
    if (Application::Settings().headless && !SDL_JoystickIsVirtual(deviceIndex)) return;
    if (const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex); id >= 0) {
        // Leaves the device alone when its ID is already in the map.
        plugged.try_emplace(id, deviceIndex);
    }
}

void Controllers::Unplug(SDL_JoystickID id) {
    // Must precede the erase, or the note would dangle. For an unknown ID this drops null notes,
    // which mean the same as none.
    std::erase_if(lastUsed, [gone = Find(id)](const auto& entry) { return entry.second == gone; });
    plugged.erase(id);
}

Controller* Controllers::Find(SDL_JoystickID id) {
    const auto found = plugged.find(id);
    return found == plugged.end() ? nullptr : &found->second;
}

Controller* Controllers::Current(DeviceKind kind) {
    // Indexing adds a null note for a kind not seen before. Without a preference the lowest ID of
    // the kind wins.
    const Controller* preferred = lastUsed[kind];
    for (auto& [id, controller] : plugged) {
        if (preferred ? &controller == preferred : controller.Kind() == kind) return &controller;
    }
    return nullptr;
}

void Controllers::ForEachButton(void (*visit)(ButtonState&)) {
    for (auto& [id, controller] : plugged) {
        std::ranges::for_each(controller.gamepad.buttons, visit);
        visit(controller.joystick.trigger);
    }
}
