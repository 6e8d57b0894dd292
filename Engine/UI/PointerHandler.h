#pragma once

#include "Engine/Input/Devices.h"
#include "Engine/UI/Canvas.h"

/// What a pointer is doing. Positions are screen points.
struct PointerEvent {
    /// Fingers count from 0.
    static constexpr int kMouse = -1;
    static constexpr int kVirtualMouse = -2;

    int pointerId = kMouse;
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 scroll{0};
    /// The topmost node under the pointer now.
    Ref<Node> hit;
    /// The node that this press is dragging.
    Ref<Node> dragged;

    /// The pointer in a node's own space.
    Vec2 In(const Node& space) const { return ScreenToLocal(space, position); }
};

/// Lets a component on a canvas hear pointers: derive from it as well, and override what matters.
///
/// An event goes to the node that was hit, or else to the nearest one above it with an enabled component that
/// overrides its handler. Enter and exit go to all of them, and are the only events that pass a locked canvas group.
/// Every down is followed by an up and every drag by an end, early if the node is locked or switched off.
class PointerHandler {
public:
    using Handler = void (PointerHandler::*)(const PointerEvent&);

    virtual void OnPointerEnter(const PointerEvent&) { Pass(); }
    virtual void OnPointerExit(const PointerEvent&) { Pass(); }
    virtual void OnPointerDown(const PointerEvent&) { Pass(); }
    virtual void OnPointerUp(const PointerEvent&) { Pass(); }
    virtual void OnPointerClick(const PointerEvent&) { Pass(); }
    virtual void OnBeginDrag(const PointerEvent&) { Pass(); }
    virtual void OnDrag(const PointerEvent&) { Pass(); }
    virtual void OnEndDrag(const PointerEvent&) { Pass(); }
    virtual void OnDrop(const PointerEvent&) { Pass(); }
    virtual void OnScroll(const PointerEvent&) { Pass(); }

    /// Calls the handler on each enabled component of the node; true when any of them took the event.
    static bool Send(const Node& node, Handler handler, const PointerEvent& event);

protected:
    ~PointerHandler() = default;

    /// Leaves the event in hand to the nodes above.
    void Pass() { passed = true; }

private:
    bool passed = false;
};
