/*
 * Turns the navigate and submit actions into steps between controls. Step decides when a push
 * counts, and NextControl compares the controls in screen pixels, taking only those that a pointer
 * at their centre would hit. Under a gamepad the step moves the virtual mouse and the selection
 * stays empty; otherwise it moves the selection, unless the selected control uses the step itself.
 */
#include "Engine/UI/KeyFocus.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Screen.h"

namespace {

constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.15f;
constexpr float kLeastPush = 0.5f;
/// In pixels; keeps a step from choosing the control that it starts on.
constexpr float kLeastStep = 4;

Vec2 CenterOf(const Selectable& control) {
    const Ref<Graphic> graphic = control.Target();
    const Ref<Camera> camera = Camera::Main();
    if (!graphic || !camera) return ScreenPosition(*control.node);
    return camera->WorldToScreen(graphic->node->ToWorld(graphic->Bounds().Center()));
}

/// The control that a pointer there would press.
Selectable* ControlAt(Vec2 screenPoint) {
    const List<Ref<Node>> hits = Graphic::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->GetInParents<Selectable>().Get();
}

bool IsWithinReach(const Selectable& control) {
    if (!control.ActiveAndEnabled() || !control.navigable || !control.IsInteractable()) return false;
    const Vec2 center = CenterOf(control);
    // The raycast at its centre rules out a control that is covered or masked there.
    return Rect{Vec2(0), Screen::Size()}.Contains(center) && ControlAt(center) == &control;
}

/// Prefers what is near and straight ahead.
Selectable* NextControl(Vec2 from, Vec2 direction) {
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* control : Selectable::All()) {
        if (!IsWithinReach(*control)) continue;
        const Vec2 offset = CenterOf(*control) - from;
        const float ahead = glm::dot(offset, direction);
        if (ahead < kLeastStep) continue;
        // This is the cosine of the angle divided by the distance. For a push to the right, an
        // offset of (100, 100) scores 0.005 and one of (180, 0) scores 0.0056, so the farther but
        // straight one wins. The check above also keeps the divisor from being zero.
        if (const float score = ahead / glm::dot(offset, offset); score > bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

void SendVirtualMouse(Vec2 direction) {
    Mouse* mouse = Input::VirtualMouse();
    // A jump with the button held would drag whatever is pressed across the screen.
    if (!mouse || mouse->buttons[MouseButton::Left].held) return;
    if (const Selectable* next = NextControl(mouse->position, direction)) mouse->position = CenterOf(*next);
}

}  // namespace

void KeyFocus::Update(const InputAction& navigate, const InputAction& submit) {
    if (Input::LastUsedDevice() == DeviceKind::Gamepad) {
        Clear();
        // The left stick is the cursor's.
        const Gamepad* gamepad = Input::CurrentGamepad();
        // Step is called even with a zero push, which resets the held direction so that the next
        // press acts at once.
        const Vec2 step = Step(gamepad && gamepad->leftStick == Vec2(0) ? navigate.Value() : Vec2(0));
        if (step != Vec2(0)) SendVirtualMouse(step);
        return;
    }

    if (selected && !IsWithinReach(*selected)) Clear();
    // OnMove returning true means that the control used the step, and the selection stays.
    if (const Vec2 step = Step(navigate.Value()); step != Vec2(0) && !(selected && selected->OnMove(step))) {
        if (Selectable* next = NextControl(selected ? CenterOf(*selected) : Input::MousePosition(), step)) {
            selected = next;
        }
    }
    if (selected && submit.WasPressedThisFrame()) selected->OnSubmit();
}

Vec2 KeyFocus::Step(Vec2 push) {
    Vec2 direction(0);
    if (Length(push) >= kLeastPush) {
        // Only the stronger axis counts, and a tie goes to the vertical: (0.6, 0.6) becomes (0,
        // 1).
        const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
        direction[axis] = std::copysign(1.0f, push[axis]);
    }
    // A new direction steps at once, a held one when its time comes: held from 0 s, it steps at
    // about 0, 0.5, 0.65 and 0.8 s.
    const bool repeated = std::exchange(heldDirection, direction) == direction;
    if (repeated && Time::Now() < nextStepTime) return Vec2(0);
    nextStepTime = Time::Now() + (repeated ? kRepeatInterval : kRepeatDelay);
    return direction;
}
