/*
 * Runs the UI's input on the first enabled system. The device in use is read as a map from pointer
 * id to mouse state; the pointers follow that map and send their events, the key focus then acts
 * on the "UI" actions, and the tints come last because they read what both have left behind. The
 * pointers live in one map, so each can see what the others hover and hold.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Lifecycle.h"

COMPONENT(EventSystem);

namespace {

List<Ref<EventSystem>> enabledSystems;

Mouse Read(const PointerSource& source) {
    // A PointerSource has no wheel, so scrolling still comes from the real mouse.
    Mouse mouse{.position = source.mousePosition(), .scroll = Input::CurrentMouse().scroll};
    for (int number = 0; ButtonState & button : mouse.buttons) {
        button = {source.GetMouseButton(number), source.GetMouseButtonDown(number), source.GetMouseButtonUp(number)};
        ++number;
    }
    return mouse;
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

void EventSystem::Process() {
    const Ref<EventSystem> system = Current();
    if (!system) return;
    Guarded(system, [&] {
        system->UpdatePointers();
        if (system->actions) {
            ActionMap& map = (*system->actions)["UI"];
            system->focus.Update(map["Navigate"], map["Submit"]);
        }
        system->UpdateTints();
    });
}

void EventSystem::OnEnable() {
    enabledSystems.push_back(this);
}

// The pointers stay in their map, because a handler that one of them is calling may be what disabled it.
void EventSystem::OnDisable() {
    enabledSystems.Remove(this);
    if (Lifecycle::Unloading()) return;
    for (auto& [id, pointer] : pointers) pointer.Cancel();
    focus.Clear();
    UpdateTints();
}

void EventSystem::SetActions(std::shared_ptr<ActionAsset> asset) {
    actions = std::move(asset);
    (*actions)["UI"].Enable();
}

std::map<int, Mouse> EventSystem::ReadPointers() const {
    std::map<int, Mouse> states;
    const DeviceKind device = Input::LastUsedDevice();
    if (device == DeviceKind::Touchscreen) {
        for (int finger = 0; finger < Touchscreen::kFingers; ++finger) {
            const Touch& touch = Input::CurrentTouchscreen().touches[finger];
            // A finger is kept for the frame of its release, so that its pointer sees the button
            // go up; once it is missing from the map, the pointer leaves.
            if (!touch.press.held && !touch.press.released) continue;
            states[finger].position = touch.position;
            states[finger].buttons[MouseButton::Left] = touch.press;
        }
    } else if (inputOverride) {
        states[PointerEvent::kMouse] = Read(*inputOverride);
    } else if (device == DeviceKind::Mouse || device == DeviceKind::Keyboard) {
        states[PointerEvent::kMouse] = Input::CurrentMouse();
    } else if (device == DeviceKind::Gamepad && Input::VirtualMouse()) {
        states[PointerEvent::kVirtualMouse] = *Input::VirtualMouse();
    }
    return states;
}

void EventSystem::UpdatePointers() {
    const std::map<int, Mouse> states = ReadPointers();
    for (auto& [id, pointer] : pointers) {
        // Vanished pointers leave before any is erased, since a leaving pointer searches this same
        // map for others over its nodes.
        if (!states.contains(id)) pointer.Leave();
        if (Input::Interrupted()) pointer.Cancel();
    }
    std::erase_if(pointers, [&](const auto& entry) { return !states.contains(entry.first); });

    for (const auto& [id, state] : states) {
        if (state.delta != Vec2(0) || state.buttons[MouseButton::Left].pressed) focus.Clear();
        // A new pointer starts where it is first seen, so its first delta is zero rather than a
        // jump from the origin.
        pointers.try_emplace(id, id, state.position, pointers).first->second.Update(state);
    }
}

void EventSystem::UpdateTints() {
    // The last tints come off first, so a control that has lost its hover or press goes back to
    // plain.
    for (Graphic* graphic : std::exchange(tinted, {})) {
        if (graphic) graphic->stateTint = {};
    }
    for (const Selectable* control : Selectable::All()) {
        Color tint = control == focus.Selected() ? control->hoverTint : Color();
        for (const auto& [id, pointer] : pointers) {
            if (!pointer.IsOver(control->node)) continue;
            tint = pointer.Holds(control->node) ? control->pressTint : control->hoverTint;
        }
        // A control with a locked tint goes on even without a pointer near, since it may be
        // locked.
        if (tint == Color() && control->lockedTint == Color()) continue;
        if (Graphic* graphic = control->Target()) {
            graphic->stateTint = control->IsInteractable() ? tint : control->lockedTint;
            tinted.push_back(graphic);
        }
    }
}
