/*
 * Plays SDL events back into the device states, one frame at a time. Enqueue stores them with
 * their time, and ReadFrame applies them in order until one answers false; that one stays at the
 * front and is tried again next frame. Behind the waiting is a rule: interruptions aside, a frame
 * holds either moves or button changes, not both, so a pointer is seen to arrive before it is seen
 * to click. The flags in `happened` carry this rule between Use, Move, Change and Interrupt, on
 * which the event handlers are built.
 */
#include "Engine/Input/DeviceReader.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"

namespace {

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float kTapReach = 0.04f;
/// In window coordinates: a warp lands on whole ones.
constexpr float kWarpError = 1.5f;
/// Apart, so that a trigger held half way does not chatter.
constexpr float kTriggerPress = 0.5f;
constexpr float kTriggerRelease = 0.35f;

ButtonState* ButtonOf(Mouse& mouse, int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return &mouse.buttons[MouseButton::Left];
        case SDL_BUTTON_RIGHT: return &mouse.buttons[MouseButton::Right];
        case SDL_BUTTON_MIDDLE: return &mouse.buttons[MouseButton::Middle];
        default: return nullptr;
    }
}

ButtonState* KeyOf(Keyboard& keyboard, SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE: return &keyboard.keys[Key::Escape];
        // Both Enter keys share one state, so pressing the second while the first is held changes
        // nothing.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return &keyboard.keys[Key::Enter];
        case SDL_SCANCODE_UP: return &keyboard.keys[Key::Up];
        case SDL_SCANCODE_DOWN: return &keyboard.keys[Key::Down];
        case SDL_SCANCODE_LEFT: return &keyboard.keys[Key::Left];
        case SDL_SCANCODE_RIGHT: return &keyboard.keys[Key::Right];
        case SDL_SCANCODE_W: return &keyboard.keys[Key::W];
        case SDL_SCANCODE_A: return &keyboard.keys[Key::A];
        case SDL_SCANCODE_S: return &keyboard.keys[Key::S];
        case SDL_SCANCODE_D: return &keyboard.keys[Key::D];
        case SDL_SCANCODE_LCTRL: return &keyboard.keys[Key::LeftCtrl];
        case SDL_SCANCODE_LALT: return &keyboard.keys[Key::LeftAlt];
        case SDL_SCANCODE_LSHIFT: return &keyboard.keys[Key::LeftShift];
        default: return nullptr;
    }
}

bool IsMouseButton(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
}

/// SDL repeats touches as a mouse and the mouse as touches.
bool IsSynthesised(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default: return false;
    }
}

Vec2 PointOf(const SDL_TouchFingerEvent& event) {
    // SDL gives shares of the window with y pointing down. On a screen of 800 by 600, (0.25, 0.25)
    // becomes (200, 450).
    return Vec2(event.x, 1 - event.y) * Screen::Size();
}

void BeginFrame(Mouse& mouse) {
    mouse.delta = mouse.scroll = Vec2(0);
}

}  // namespace

void DeviceReader::Enqueue(const SDL_Event& event) {
    // A device's index is good only until the next one comes or goes.
    if (event.type == SDL_JOYDEVICEADDED) return controllers.Plug(event.jdevice.which);
    // The time is taken on arrival, since an event may wait several frames in the queue and a tap
    // is judged by its real length.
    if (!IsSynthesised(event)) queue.push_back({event, Time::Now()});
}

void DeviceReader::ReadFrame() {
    happened = {};
    ForEachButton([](ButtonState& button) { button.BeginFrame(); });
    // A tap is held for a single frame. Letting go comes after BeginFrame and before the events,
    // which may set a new tap.
    touchscreen.tap.Set(false);
    BeginFrame(mouse);
    if (virtualMouse) BeginFrame(*virtualMouse);

    // An interruption is removed from the queue but ends the frame, so later events cannot press
    // anything in the frame that released everything.
    while (!queue.empty() && !happened.interruption && Apply(queue.front().event, queue.front().time)) {
        queue.pop_front();
    }
}

void DeviceReader::WarpMouse(Vec2 screenPoint) {
    mouse.position = screenPoint;
    // Kept in window coordinates to recognise the motion event that the warp itself causes; see
    // MoveMouse.
    warpTarget = Screen::ToWindow(screenPoint);
    // A click that brought the mouse back into use is still waiting. It belongs where the player sees the pointer.
    if (!queue.empty() && IsMouseButton(queue.front().event)) {
        // Dropping the fractions shifts the point by less than 1 on each axis, so by less than
        // 1.42 in all. That is within `kWarpError`, and the click does not move the pointer again.
        queue.front().event.button.x = static_cast<int>(warpTarget->x);
        queue.front().event.button.y = static_cast<int>(warpTarget->y);
    }
    Screen::WarpPointer(screenPoint);
}

// Both the start of a frame and an interruption rely on this reaching every button; one left out
// would keep its edges and stay held. The visitor is a plain function pointer, so a lambda passed
// here cannot capture.
void DeviceReader::ForEachButton(void (*visit)(ButtonState&)) {
    std::ranges::for_each(mouse.buttons, visit);
    if (virtualMouse) std::ranges::for_each(virtualMouse->buttons, visit);
    std::ranges::for_each(keyboard.keys, visit);
    for (Touch& touch : touchscreen.touches) visit(touch.press);
    visit(touchscreen.tap);
    controllers.ForEachButton(visit);
}

// True means that the event is dealt with, even if it was ignored; false means that it must wait.
// A waiting event runs again from the start, so whatever a handler does before it answers false
// must be harmless to repeat.
bool DeviceReader::Apply(const SDL_Event& event, double time) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A click away from the pointer takes two frames. In the first, MoveMouse moves the
            // pointer and Change refuses; in the second, the pointer is already there and the
            // button goes down.
            return MoveMouse(event.button.x, event.button.y) &&
                   Change(ButtonOf(mouse, event.button.button), event.type == SDL_MOUSEBUTTONDOWN, DeviceKind::Mouse);
        case SDL_MOUSEWHEEL:
            // Asked before the scroll is added, so a wheel event that has to wait is not counted
            // twice.
            if (!Use(DeviceKind::Mouse)) return false;
            mouse.scroll += Vec2(event.wheel.x, event.wheel.y);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.repeat ||
                   Change(KeyOf(keyboard, event.key.keysym.scancode), event.type == SDL_KEYDOWN, DeviceKind::Keyboard);
        case SDL_FINGERDOWN: return FingerDown(event.tfinger, time);
        case SDL_FINGERMOTION: return FingerMove(event.tfinger);
        // A finger that lifts somewhere new is first moved there and lifted in the next frame.
        case SDL_FINGERUP: return FingerMove(event.tfinger) && FingerUp(event.tfinger, time);
        case SDL_CONTROLLERAXISMOTION: return ApplyToController(event, event.caxis.which, DeviceKind::Gamepad);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return ApplyToController(event, event.cbutton.which, DeviceKind::Gamepad);
        case SDL_JOYAXISMOTION: return ApplyToController(event, event.jaxis.which, DeviceKind::Joystick);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return ApplyToController(event, event.jbutton.which, DeviceKind::Joystick);
        case SDL_JOYDEVICEREMOVED: return Unplug(event.jdevice.which);
        case SDL_WINDOWEVENT: return event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || Interrupt();
        default: return true;
    }
}

// Changing devices may carry the cursor elsewhere, so it counts as a move.
bool DeviceReader::Use(DeviceKind kind, const Controller* controller) {
    // Another controller of the same kind counts as a change of device too.
    if (kind == lastUsed && (!controller || controller == controllers.Current(kind))) return true;
    // The buttons already changed this frame belong to the old device, so the switch waits.
    if (happened.buttonChange) return false;
    lastUsed = kind;
    if (controller) controllers.MakeCurrent(*controller);
    happened.move = happened.deviceChange = true;
    return true;
}

bool DeviceReader::Move(Vec2& position, Vec2 to) {
    if (happened.buttonChange) return false;
    happened.move = true;
    position = to;
    return true;
}

// Sets a button, or answers false when the frame cannot take the change yet. A null button, or one
// already in the wanted state, counts as done.
bool DeviceReader::Change(ButtonState* button, bool down, DeviceKind kind, const Controller* controller) {
    if (!button || button->held == down) return true;
    // Only a press brings a device into use. Letting go of a key after moving on to a gamepad does
    // not switch back.
    if (down && !Use(kind, controller)) return false;
    // Different buttons may change in one frame, but the same one only once: a press and release
    // that arrive together are spread over two frames, so the press is not lost. When Use has just
    // switched devices, `move` is set and the press waits as well.
    if (happened.move || button->pressed || button->released) return false;
    button->Set(down);
    happened.buttonChange = true;
    return true;
}

bool DeviceReader::Interrupt() {
    // Waits so that a press from this frame is seen before it is released.
    if (happened.buttonChange) return false;
    ForEachButton([](ButtonState& button) { button.Set(false); });
    // Without its start a touch can no longer end as a tap. Its later events are ignored too,
    // since TouchOf finds only held touches.
    primary.reset();
    happened.interruption = true;
    return true;
}

bool DeviceReader::MoveMouse(int windowX, int windowY) {
    const Vec2 windowPoint(windowX, windowY);
    // While the pointer rests near the spot it was warped to, its events are the echo of the warp.
    // Taking them as motion would bring the mouse back into use although nobody touched it.
    if (warpTarget && Distance(windowPoint, *warpTarget) < kWarpError) return true;

    const Vec2 from = mouse.position;
    const Vec2 to = Screen::FromWindow(windowPoint);
    if (to == from) return true;
    if (!Use(DeviceKind::Mouse) || !Move(mouse.position, to)) return false;
    // Adds up over the frame's motions. It needs the saved `from`, because Move has already
    // overwritten the position.
    mouse.delta += to - from;
    // The pointer has really left the spot, so from now on motion near it counts again.
    warpTarget.reset();
    return true;
}

bool DeviceReader::FingerDown(const SDL_TouchFingerEvent& event, double time) {
    auto& touches = touchscreen.touches;
    const auto isHeld = [](const Touch& touch) { return touch.press.held; };
    const auto free = std::ranges::find_if_not(touches, isHeld);
    // Ignores a finger when every slot is taken or when it is already down.
    if (free == touches.end() || TouchOf(event)) return true;

    // With no finger held, the first slot is the free one. The primary touch therefore sits in the
    // front slot, which FingerMove and FingerUp rely on.
    const bool isPrimary = std::ranges::none_of(touches, isHeld);
    if (!Use(DeviceKind::Touchscreen)) return false;
    // Brings the pointer to the finger one frame before the press. On the retry the position
    // already matches, and this step is skipped.
    if (isPrimary && touchscreen.position != PointOf(event) && !Move(touchscreen.position, PointOf(event)))
        return false;
    if (!Change(&free->press, true, DeviceKind::Touchscreen)) return false;

    // Written only once the press has gone through, so a waiting event leaves the slot untouched.
    free->position = PointOf(event);
    fingerIds.at(free - touches.begin()) = {event.touchId, event.fingerId};
    if (isPrimary) primary = PrimaryTouch{free->position, time};
    return true;
}

bool DeviceReader::FingerMove(const SDL_TouchFingerEvent& event) {
    Touch* touch = TouchOf(event);
    if (!touch || touch->position == PointOf(event)) return true;
    if (!Use(DeviceKind::Touchscreen) || !Move(touch->position, PointOf(event))) return false;
    // The front slot alone is not enough: when the primary finger lifts while others stay, a new
    // finger can take that slot without being primary.
    if (primary && touch == &touchscreen.touches.front()) {
        touchscreen.position = touch->position;
        // On a screen 1000 high the finger may stray 40 from its start. Going further rules out a
        // tap for good, even if it comes back.
        if (Distance(touch->position, primary->start) > kTapReach * Screen::Size().y) primary->still = false;
    }
    return true;
}

bool DeviceReader::FingerUp(const SDL_TouchFingerEvent& event, double time) {
    Touch* touch = TouchOf(event);
    if (!touch) return true;
    // The touch was looked up before this, because once released TouchOf would not find it.
    if (!Change(&touch->press, false, DeviceKind::Touchscreen)) return false;
    if (primary && touch == &touchscreen.touches.front()) {
        touchscreen.tap.Set(primary->still && time - primary->time <= Input::kTapSeconds);
        primary.reset();
    }
    return true;
}

Touch* DeviceReader::TouchOf(const SDL_TouchFingerEvent& event) {
    for (int i = 0; i < Touchscreen::kFingers; ++i) {
        Touch& touch = touchscreen.touches[i];
        // IDs are not cleared when a finger lifts, so they mean something only while the touch is
        // held.
        if (touch.press.held && fingerIds[i] == std::pair(event.touchId, event.fingerId)) return &touch;
    }
    return nullptr;
}

bool DeviceReader::ApplyToController(const SDL_Event& event, SDL_JoystickID id, DeviceKind kind) {
    Controller* controller = controllers.Find(id);
    // A gamepad also reports as a joystick, and SDL lets go of an unplugged one's buttons as if the player had.
    if (!controller || controller->Kind() != kind || !controller->Attached()) return true;

    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION: return MoveAxis(*controller, event.caxis.axis, event.caxis.value);
        case SDL_JOYAXISMOTION:
            // A joystick's first two axes serve as its stick, and the others are ignored.
            return event.jaxis.axis > SDL_CONTROLLER_AXIS_LEFTY ||
                   MoveAxis(*controller, event.jaxis.axis, event.jaxis.value);
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            // Button 0 is the trigger, the one joystick button that is read.
            return event.jbutton.button != 0 ||
                   Change(&controller->joystick.trigger, event.type == SDL_JOYBUTTONDOWN, kind, controller);
        default:
            return Change(controller->PadButtonOf(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, kind,
                          controller);
    }
}

bool DeviceReader::MoveAxis(Controller& controller, int axis, int amount) {
    const float travel = static_cast<float>(amount) / SDL_JOYSTICK_AXIS_MAX;
    if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        ButtonState& trigger = controller.gamepad.buttons[left ? PadButton::LeftTrigger : PadButton::RightTrigger];
        // At a travel of 0.4 a held trigger stays down, while a released one stays up.
        const bool down = travel > (trigger.held ? kTriggerRelease : kTriggerPress);
        return Change(&trigger, down, controller.Kind(), &controller);
    }

    // SDL numbers the stick axes left x, left y, right x, right y. Axis 3 gives index 1 and, being
    // odd, y; the sign is turned because SDL's y points down.
    const int index = axis / 2;
    Vec2& raw = controller.rawSticks.at(index);
    // An event carries one axis, but the dead zone depends on the length of both, so the raw pair
    // is remembered. Storing it again on a retry changes nothing.
    raw = axis % 2 == 0 ? Vec2(travel, raw.y) : Vec2(raw.x, -travel);
    const Vec2 stick = Controller::WithDeadZone(raw);
    // Drift inside the dead zone ends here and does not bring the controller into use.
    if (stick == controller.Stick(index)) return true;
    // A stick that springs back to the centre is still moved, but does not take over from the
    // device now in use.
    return (stick == Vec2(0) || Use(controller.Kind(), &controller)) && Move(controller.Stick(index), stick);
}

bool DeviceReader::Unplug(SDL_JoystickID id) {
    const Controller* controller = controllers.Find(id);
    // Losing the controller in use releases all buttons, as losing focus does; losing an idle one
    // disturbs nothing. If the interruption has to wait, the controller stays until the next
    // frame.
    if (controller && controller == controllers.Current(lastUsed) && !Interrupt()) return false;
    controllers.Unplug(id);
    return true;
}
