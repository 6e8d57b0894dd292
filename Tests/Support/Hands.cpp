/*
 * Turns wishes such as "move there" or "press" into the events of a mouse, a finger or a virtual
 * gamepad. Mouse and touch send positions directly and wait for the game to report them, while a
 * gamepad steers the cursor frame by frame, correcting its push by the speed last seen. The state
 * of what is held lives here, so that each press is matched by one release and the zoom knows
 * which fingers it put down.
 */
#include "Tests/Support/Hands.h"

#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"
#include "Tests/Support/PushedEvents.h"
#include "Tests/Support/VirtualPad.h"

namespace {

constexpr float kPrecision = 2;
constexpr SDL_FingerID kFirstFinger = 1;
constexpr SDL_FingerID kSecondFinger = 2;
/// A move may wait this many frames behind earlier presses.
constexpr int kPatience = 30;
/// No cursor is faster, so steering by it never overshoots.
constexpr float kFastestStick = 2000;
// Bounds the measured speed from below, since a speed taken too low makes the stick push too hard.
constexpr float kSlowestStick = 800;
/// Frames in a row without getting nearer, after which a place is out of the stick's reach.
constexpr int kStalledFrames = 12;
/// From the first finger to the one that zooms, in pixels.
constexpr Vec2 kFingerGap{40, 0};

}  // namespace

Hands::Hands(Device device, std::function<void()> playFrame)
    : device(device), playFrame(std::move(playFrame)), stickSpeed(kFastestStick), place(Input::MousePosition()) {
    if (device != Device::Gamepad) return;
    pad = std::make_unique<VirtualPad>();
    // The member, not the parameter of the same name, which has been moved from. The frame lets
    // the game notice the new gamepad.
    this->playFrame();
}

// Defined here because destroying the unique_ptr needs the complete VirtualPad, which the header
// only declares.
Hands::~Hands() = default;

bool Hands::MoveTo(Vec2 screenPoint) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(screenPoint)) return false;
    if (pad) return SteerTo(screenPoint);

    AimAt(screenPoint);
    // No event is sent for a lifted finger; the next Press goes down at `place`.
    if (device == Device::Touch && !pressing) return true;
    for (int frame = 0; frame < kPatience; ++frame) {
        playFrame();
        const auto isThere = [&](Vec2 position) { return Distance(position, screenPoint) <= kPrecision; };
        if (device == Device::Mouse
                ? isThere(Input::MousePosition())
                : std::ranges::any_of(Input::CurrentTouchscreen().touches, isThere, &Touch::position)) {
            return true;
        }
        // Taking up the mouse again carries it to where the cursor was.
        AimAt(screenPoint);
    }
    return false;
}

void Hands::AimAt(Vec2 screenPoint) {
    place = screenPoint;
    if (pad) {
        PushStick(screenPoint);
    } else if (device == Device::Mouse) {
        Push::MouseMove(place);
    } else if (pressing) {
        Push::Finger(SDL_FINGERMOTION, kFirstFinger, place);
    }
}

// Mouse and touch give the place last aimed at, even if the game has not caught up with it. A
// gamepad gives the cursor the game really shows.
Vec2 Hands::Position() const {
    if (!pad) return place;
    const Mouse* virtualMouse = Input::VirtualMouse();
    const bool inUse = virtualMouse && Input::LastUsedDevice() == DeviceKind::Gamepad;
    return inUse ? virtualMouse->position : Input::MousePosition();
}

// Pushes towards the point until within 1 pixel, though 2 are accepted at the end. Only a gain of
// more than 0.2 pixels on the nearest distance so far resets the stall count, so jitter cannot
// keep the loop going.
bool Hands::SteerTo(Vec2 screenPoint) {
    const auto distance = [&] { return Distance(Position(), screenPoint); };
    float nearest = distance();
    for (int stalled = 0; stalled < kStalledFrames && distance() > kPrecision / 2; ++stalled) {
        PushStick(screenPoint);
        playFrame();
        if (distance() < nearest - kPrecision / 10) {
            nearest = distance();
            stalled = 0;
        }
    }
    // Centred and played for one frame, so the distance is judged with the stick let go.
    pad->SetLeftStick(Vec2(0));
    playFrame();
    return distance() <= kPrecision;
}

void Hands::PushStick(Vec2 screenPoint) {
    // Keeps both divisions by the frame time finite when that time is zero.
    const float seconds = std::max(Time::Delta(), 1e-4f);
    const Mouse* virtualMouse = Input::VirtualMouse();
    const Gamepad* gamepad = Input::CurrentGamepad();
    // Without movement or tilt there is no speed to measure, and a centred stick would divide by
    // zero.
    if (virtualMouse && gamepad && virtualMouse->delta != Vec2(0) && gamepad->leftStick != Vec2(0)) {
        const float seen = Length(virtualMouse->delta) / Length(gamepad->leftStick) / seconds;
        stickSpeed = std::clamp(seen, kSlowestStick, kFastestStick);
    }
    // The tilt that would land on the point in one frame. If half tilt moved the cursor 10 pixels
    // in 1/60 s, full tilt is 1200 pixels a second, or 20 a frame; 5 pixels to go then need a
    // quarter tilt. SetLeftStick caps longer pushes at full.
    pad->SetLeftStick((screenPoint - Position()) / (stickSpeed * seconds));
}

void Hands::Press(Target target) {
    // Lets go of the old target first, as on a gamepad the two targets are different controls.
    Release();
    pressing = target;
    SetPressed(target, true);
}

void Hands::Release() {
    if (const auto target = std::exchange(pressing, std::nullopt)) SetPressed(*target, false);
}

void Hands::SetPressed(Target target, bool down) {
    if (device == Device::Mouse) {
        Push::MouseButton(place, SDL_BUTTON_LEFT, down);
    } else if (device == Device::Touch) {
        Push::Finger(down ? SDL_FINGERDOWN : SDL_FINGERUP, kFirstFinger, place);
    } else if (target == Target::World) {
        pad->SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down);
    } else {
        pad->SetButton(SDL_CONTROLLER_BUTTON_A, down);
    }
}

void Hands::Zoom(bool held) {
    // Asking for the state already held sends nothing.
    if (std::exchange(zooming, held) == held) return;
    if (device == Device::Mouse) {
        Push::MouseButton(place, SDL_BUTTON_RIGHT, held);
    } else if (pad) {
        pad->SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, held);
    } else if (held) {
        // Remembers who put the first finger down, so that ending the zoom does not lift a finger
        // the caller is still pressing with.
        zoomHoldsFirstFinger = !pressing;
        if (zoomHoldsFirstFinger) Press(Target::World);
        SecondFingerDown(place + kFingerGap);
    } else {
        SecondFingerUp();
        if (zoomHoldsFirstFinger) Release();
    }
}

void Hands::PressMenu() {
    if (!pad) return Push::KeyStroke(SDL_SCANCODE_ESCAPE);
    pad->SetButton(SDL_CONTROLLER_BUTTON_START, true);
    pad->SetButton(SDL_CONTROLLER_BUTTON_START, false);
}

void Hands::SecondFingerDown(Vec2 screenPoint) {
    SecondFingerUp();
    secondFinger = screenPoint;
    Push::Finger(SDL_FINGERDOWN, kSecondFinger, screenPoint);
}

void Hands::SecondFingerMove(Vec2 screenPoint) {
    if (!secondFinger) return;
    secondFinger = screenPoint;
    Push::Finger(SDL_FINGERMOTION, kSecondFinger, screenPoint);
}

void Hands::SecondFingerUp() {
    if (const auto point = std::exchange(secondFinger, std::nullopt)) Push::Finger(SDL_FINGERUP, kSecondFinger, *point);
}

void Hands::ReleaseAll() {
    // Goes first because it may have to lift both fingers and reset its own flag; the calls after
    // it do nothing if nothing is left held.
    Zoom(false);
    SecondFingerUp();
    Release();
    if (pad) pad->SetLeftStick(Vec2(0));
}
