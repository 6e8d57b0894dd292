/*
 * Turns one pointer's position and buttons into enter, exit, down, up, click, drag, drop and
 * scroll events. Update finds the topmost hit, settles the hover, then takes each button through
 * Down, Drag and Release, with a Press per button holding the state between frames. Events climb
 * from the hit node until a handler takes them. Through the shared map the pointers check each
 * other, so that a node is not entered twice, nor pressed or dragged by two presses at once.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/Graphic.h"

namespace {

/// How far a press travels before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;
constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};

bool IsUsable(const Node& node) {
    return node.ActiveInHierarchy() && CanvasGroup::AllowsInteraction(node);
}

bool IsWithin(const Node* node, const Node* ancestor) {
    return node && node->IsInside(ancestor);
}

/// The node and all above it, nearest first. It is a snapshot, since handlers move nodes about.
List<Ref<Node>> Lineage(Node* node) {
    List<Ref<Node>> lineage;
    for (; node; node = node->Parent()) lineage.push_back(node);
    return lineage;
}

/// The node that took the event, if any.
Ref<Node> Bubble(Node* from, PointerHandler::Handler handler, const PointerEvent& event) {
    // Only the starting node is tested; groups above it count too, because AllowsInteraction walks
    // to the root.
    if (!from || !IsUsable(*from)) return {};
    for (Node* node : Lineage(from)) {
        if (PointerHandler::Send(*node, handler, event)) return node;
    }
    return {};
}

}  // namespace

Pointer::Pointer(int id, Vec2 position, const Pointers& all) : all(all) {
    current.pointerId = id;
    current.position = position;
}

void Pointer::Update(const Mouse& state) {
    current.delta = state.position - current.position;
    current.position = state.position;
    current.scroll = state.scroll;
    const List<Ref<Node>> hits = Graphic::RaycastAll(current.position);
    Hover(hits.empty() ? nullptr : hits.front().Get());

    for (const MouseButton button : kButtons) {
        if (state.buttons[button].pressed && !PressOf(button).active) Down(button);
        const Press& press = PressOf(button);
        if (!press.active) continue;

        // The press depends on the node that is dragged, else the one that took it, else the one
        // it landed on. If that is gone, inactive or locked, the press ends without a click or a
        // drop.
        const Node* held = press.dragged ? press.dragged : press.pressed ? press.pressed : press.hit;
        if (!held || !IsUsable(*held)) {
            Release(button, false);
            continue;
        }
        // The move is sent before the release, so a drag ends where the pointer let go. A press
        // and release within one frame also pass through here in order.
        if (current.delta != Vec2(0)) Drag(button);
        if (!state.buttons[button].held) Release(button, true);
    }
    if (current.scroll != Vec2(0)) Bubble(current.hit, &PointerHandler::OnScroll, current);
}

void Pointer::Cancel() {
    for (const MouseButton button : kButtons) Release(button, false);
}

void Pointer::Leave() {
    Cancel();
    Hover(nullptr);
}

bool Pointer::Holds(const Node* node) const {
    return std::ranges::any_of(presses, [node](const Press& press) {
        return press.active && (press.hit == node || press.pressed == node || press.dragged == node);
    });
}

PointerEvent Pointer::EventOf(MouseButton button) const {
    const Press& press = presses.at(static_cast<size_t>(button));
    PointerEvent event = current;
    event.button = button;
    event.pressPosition = press.position;
    event.dragged = press.dragged;
    return event;
}

// The asking press is left out, since it may well hold the node itself.
bool Pointer::IsTaken(const Node* node, const Press& asking) const {
    for (const auto& [id, pointer] : all) {
        for (const Press& press : pointer.presses) {
            if (&press != &asking && (press.pressed == node || press.dragged == node)) return true;
        }
    }
    return false;
}

// A node is entered by the first pointer over it and exited by the last.
void Pointer::Hover(Node* hit) {
    current.hit = hit;
    // The new lineage is stored before any event goes out, so IsOver already gives the new answer.
    // A parent of both the old and the new hit is in both lists and hears nothing.
    const List<Ref<Node>> before = std::exchange(hovered, Lineage(hit));
    const auto notify = [&](Node* node, PointerHandler::Handler handler) {
        const auto alsoOver = [&](const auto& other) { return &other.second != this && other.second.IsOver(node); };
        if (std::ranges::none_of(all, alsoOver)) PointerHandler::Send(*node, handler, current);
    };
    for (Node* node : before) {
        if (node && !IsOver(node)) notify(node, &PointerHandler::OnPointerExit);
    }
    for (Node* node : hovered) {
        if (!before.Contains(node)) notify(node, &PointerHandler::OnPointerEnter);
    }
}

void Pointer::Down(MouseButton button) {
    if (!current.hit || !IsUsable(*current.hit)) return;
    Press& press = PressOf(button);
    press = {.active = true, .position = current.position, .hit = current.hit};
    for (Node* node : Lineage(press.hit)) {
        // A node held by another press stops this one altogether, rather than letting it reach the
        // parents.
        if (IsTaken(node, press)) {
            press = {};
            return;
        }
        if (PointerHandler::Send(*node, &PointerHandler::OnPointerDown, EventOf(button))) {
            // If nobody takes the press it stays active with only its hit, and can still become a
            // click or a drag.
            press.pressed = node;
            return;
        }
    }
}

void Pointer::Drag(MouseButton button) {
    Press& press = PressOf(button);
    // On a screen 1080 pixels high, the drag is offered once the pointer is more than 10.8 pixels
    // from the press.
    if (press.dragged) {
        PointerHandler::Send(*press.dragged, &PointerHandler::OnDrag, EventOf(button));
    } else if (!press.dragOffered && Distance(current.position, press.position) > kDragThreshold * Screen::Size().y) {
        BeginDrag(button);
    }
}

void Pointer::BeginDrag(MouseButton button) {
    Press& press = PressOf(button);
    // A press offers its drag once; if no node takes it, moving on does not ask again.
    press.dragOffered = true;
    for (Node* node : Lineage(press.hit)) {
        if (IsTaken(node, press)) return;
        PointerEvent event = EventOf(button);
        event.dragged = node;
        // The drag begins where the press was, so that what is taken keeps its place under the pointer; the drag
        // that follows at once brings it up to where the pointer has gone since.
        PointerEvent begin = event;
        begin.position = press.position;
        begin.delta = Vec2(0);
        const bool begun = PointerHandler::Send(*node, &PointerHandler::OnBeginDrag, begin);
        // OnDrag must stand first in the condition: it is sent even when OnBeginDrag was refused,
        // and taking either one makes the node the drag's owner.
        if (!PointerHandler::Send(*node, &PointerHandler::OnDrag, event) && !begun) continue;

        press.dragged = node;
        // A button on a list that has begun to scroll is let go.
        press.mayClick = press.pressed == node;
        if (press.pressed && !press.mayClick) {
            // The exchange empties pressed, so Release does not send a second OnPointerUp.
            PointerHandler::Send(*std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        }
        return;
    }
}

void Pointer::Release(MouseButton button, bool completed) {
    // The event is built first, because it reads the press that the next line empties. Emptying it
    // before any handler runs means that a Cancel from within a handler finds nothing to release
    // again.
    const PointerEvent event = EventOf(button);
    const Press press = std::exchange(PressOf(button), {});

    if (press.pressed) {
        // The node that took the press hears of its end wherever the pointer is by then, and also
        // when the press is cancelled.
        PointerHandler::Send(*press.pressed, &PointerHandler::OnPointerUp, event);
    } else if (completed && press.mayClick) {
        Bubble(press.hit, &PointerHandler::OnPointerUp, event);
    }
    if (completed && press.mayClick && (!press.pressed || IsWithin(event.hit, press.pressed))) {
        // Only what lay under both the press and the release is clicked.
        Node* common = press.hit;
        while (common && !IsWithin(event.hit, common)) common = common->Parent();
        // Pressing a button's icon and releasing on its label clicks from the button upwards, as
        // their nearest common node. With nothing under the release there is no common node, and
        // no click.
        Bubble(common, &PointerHandler::OnPointerClick, event);
    }
    if (press.dragged) {
        // The drop comes before the end of the drag, so its receiver acts first. A cancelled drag
        // gets only OnEndDrag.
        if (completed) Bubble(event.hit, &PointerHandler::OnDrop, event);
        PointerHandler::Send(*press.dragged, &PointerHandler::OnEndDrag, event);
    }
}
