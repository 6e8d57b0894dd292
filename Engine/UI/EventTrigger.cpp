/*
 * Raises an event that has listeners, and passes on one that has none so another node can take it.
 */
#include "Engine/UI/EventTrigger.h"

COMPONENT(EventTrigger);

void EventTrigger::Describe(Fields& fields) {
    FIELDS(onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick);
    FIELDS(onBeginDrag, onDrag, onEndDrag, onDrop, onScroll);
}

void EventTrigger::Raise(const Event<>& event) {
    if (!event.HasListeners()) return Pass();
    event();
}
