/*
 * Forwards each pointer callback to the event of the same name, through one method that either
 * raises it or passes it on. Listeners get no arguments, so the position and button stay behind in
 * the PointerEvent.
 */
#pragma once

#include "Engine/UI/PointerHandler.h"

/// Offers pointer events to listeners and to scene files. It takes only the events that someone listens to.
class EventTrigger final : public Component, public PointerHandler {
public:
    Event<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;
    Event<> onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;

    void Describe(Fields& fields) override;

    void OnPointerEnter(const PointerEvent&) override { Raise(onPointerEnter); }
    void OnPointerExit(const PointerEvent&) override { Raise(onPointerExit); }
    void OnPointerDown(const PointerEvent&) override { Raise(onPointerDown); }
    void OnPointerUp(const PointerEvent&) override { Raise(onPointerUp); }
    void OnPointerClick(const PointerEvent&) override { Raise(onPointerClick); }
    void OnBeginDrag(const PointerEvent&) override { Raise(onBeginDrag); }
    // A listener here is enough to take a drag, even if onBeginDrag has none: the pointer accepts
    // a node that takes either event.
    void OnDrag(const PointerEvent&) override { Raise(onDrag); }
    void OnEndDrag(const PointerEvent&) override { Raise(onEndDrag); }
    void OnDrop(const PointerEvent&) override { Raise(onDrop); }
    void OnScroll(const PointerEvent&) override { Raise(onScroll); }

private:
    void Raise(const Event<>& event);
};
