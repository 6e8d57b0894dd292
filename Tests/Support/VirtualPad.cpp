/*
 * Attaches a virtual joystick to SDL and sets its buttons and axes, so that input passes through
 * SDL as from a plugged-in device. The constructor attaches and opens it, the setters need it
 * open, and the destructor detaches and closes it.
 */
#include "Tests/Support/VirtualPad.h"

#include <stdexcept>

#include "Engine/Input/Devices.h"

namespace {

constexpr Uint16 kPlayStationVendor = 0x054c;
constexpr Uint16 kPlayStationProduct = 0x05c4;

}  // namespace

// Every change is followed by an update, because SDL reports only the state it finds when it looks.
VirtualPad::VirtualPad(bool playStation) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    if (playStation) {
        description.vendor_id = kPlayStationVendor;
        description.product_id = kPlayStationProduct;
    }
    // A failed attach gives a negative index, which fails to open as well, so one check covers
    // both.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!joystick) throw std::runtime_error(SDL_GetError());
    SDL_JoystickUpdate();
}

VirtualPad::~VirtualPad() {
    // Detaching takes a device index, which can shift as other devices come and go, so the pad is
    // looked up by its lasting instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick))
            SDL_JoystickDetachVirtual(index);
    }
    // Last, because the loop above still reads the id through the open joystick.
    SDL_JoystickClose(joystick);
}

void VirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down);
    SDL_JoystickUpdate();
}

void VirtualPad::SetTrigger(SDL_GameControllerAxis trigger, bool down) {
    SDL_JoystickSetVirtualAxis(joystick, trigger, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickUpdate();
}

void VirtualPad::SetLeftStick(Vec2 value) {
    // Squeezes 0 to 1 into the range beyond the dead zone: were that 0.2, a half push would travel
    // 0.6. Longer values count as a full push.
    const float travel = Lerp(Gamepad::kDeadZone, 1.0f, Clamp01(Length(value)));
    const Vec2 raw = Normalized(value) * (travel * SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(raw.x));
    // SDL's vertical stick axis grows downwards.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-raw.y));
    SDL_JoystickUpdate();
}
