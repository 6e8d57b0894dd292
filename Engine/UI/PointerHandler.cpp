/*
 * Delivers a pointer event to the listening components of one node and reports whether any of them
 * kept it.
 */
#include "Engine/UI/PointerHandler.h"

bool PointerHandler::Send(const Node& node, Handler handler, const PointerEvent& event) {
    bool taken = false;
    // By index, because a handler may add a component.
    for (int i = 0; i < node.Components().Count(); ++i) {
        Component& component = *node.Components()[i];
        auto* listener = dynamic_cast<PointerHandler*>(&component);
        if (!listener || !component.Enabled() || !component.IsAwake()) continue;
        // Cleared for each delivery, or a Pass from an earlier event would count here.
        listener->passed = false;
        Guarded(&component, [&] { (listener->*handler)(event); });
        taken = taken || !listener->passed;
    }
    return taken;
}
