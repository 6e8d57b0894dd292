#pragma once

#include "Engine/Scene/Node.h"

/// Owns the tree of nodes and takes their components through waking, enabling, starting, updating and destruction.
class Lifecycle {
public:
    /// The nameless parent of every top-level node.
    static Node& Root();

    /// Brings a subtree's, or a component's, callbacks in line with its switches.
    static void Reconcile(Node& node);
    static void Reconcile(Component& component);
    static void Wake(Component& component);

    /// Makes the children of a detached node top-level. All of them wake before any is enabled.
    static void AdoptChildren(Node& holder);

    static void RunPendingStarts();
    /// Calls one of the per-frame callbacks on every started and enabled component.
    static void Broadcast(void (Component::*callback)());
    static void BroadcastQuit();

    static void Doom(Node& node);
    static void DestroyDoomed();
    /// Destroys the top-level nodes at once, all but the kept ones unless `keptToo`.
    static void Unload(bool keptToo);
    /// True while `Unload` runs: trigger exits are not raised then.
    static bool Unloading();

private:
    static bool IsDoomed(const Node& node);
    static void Spread(Node& node, List<Ref<Component>>& touched);
    static void Settle(const List<Ref<Component>>& touched);
    static void DestroyNow(const List<Ref<Node>>& nodes);
};
