/*
 * Turns changes to switches, parents and doomed marks into component callbacks. Spread first
 * updates the flags down the tree and collects the affected components, and Settle then wakes,
 * enables or disables them, so no callback runs while Spread walks the child lists. Components
 * that go live queue for Start and join the update list, both shared by the functions here.
 * Destroying a node only queues it until DestroyDoomed runs, whereas Unload destroys at once.
 */
#include "Engine/Scene/Lifecycle.h"

namespace {

List<Ref<Component>> updating;
List<Ref<Component>> pendingStarts;
List<Ref<Node>> doomedNodes;
bool unloading = false;

void Call(Component& component, void (Component::*callback)()) {
    Guarded(&component, [&] { (component.*callback)(); });
}

}  // namespace

Node& Lifecycle::Root() {
    static Node root;
    root.activeInHierarchy = true;
    return root;
}

void Lifecycle::Reconcile(Node& node) {
    List<Ref<Component>> touched;
    Spread(node, touched);
    Settle(touched);
}

void Lifecycle::Spread(Node& node, List<Ref<Component>>& touched) {
    const bool active = node.active && node.parent->activeInHierarchy;
    // If this node's flag stays as it was, nothing beneath it is affected, so the walk stops here.
    if (std::exchange(node.activeInHierarchy, active) == active) return;
    for (const auto& component : node.components) touched.push_back(component.get());
    for (const auto& child : node.children) Spread(*child, touched);
}

// Callbacks may flip switches again, so each step looks at the state as it is by then.
void Lifecycle::Settle(const List<Ref<Component>>& touched) {
    // Routines on switched-off nodes stop before any callback runs. Waking is a pass of its own,
    // so an OnEnable can rely on the other components of the batch having had their Awake.
    for (Component* component : touched) {
        if (!component->node->activeInHierarchy) component->StopAllRoutines();
    }
    for (Component* component : touched) Wake(*component);
    for (Component* component : touched) Reconcile(*component);
}

void Lifecycle::Wake(Component& component) {
    if (component.awake || !component.node->activeInHierarchy || IsDoomed(*component.node)) return;
    // Set before the call, so an Awake that switches its own node off and on does not run twice.
    component.awake = true;
    Call(component, &Component::Awake);
}

void Lifecycle::Reconcile(Component& component) {
    const bool live = component.awake && component.enabled && component.node->activeInHierarchy;
    if (live == component.live || (live && IsDoomed(*component.node))) return;
    component.live = live;
    // Switching off and on before Start queues a component twice, and `started` makes the second
    // entry harmless. `listed` stays set while disabled, so enabling again adds no second entry to
    // `updating`.
    if (live && !component.started) pendingStarts.push_back(&component);
    if (live && !std::exchange(component.listed, true)) updating.push_back(&component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::AdoptChildren(Node& holder) {
    List<Ref<Component>> touched;
    for (auto& child : std::exchange(holder.children, {})) {
        // Spread reads the parent's state, so the new parent must be in place first.
        child->parent = &Root();
        child->MarkMoved();
        Spread(*Root().children.emplace_back(std::move(child)), touched);
    }
    Settle(touched);
}

void Lifecycle::RunPendingStarts() {
    // Goes by index with a fresh count, because a Start may enable more components. Those are
    // appended and start in this same pass.
    for (int i = 0; i < pendingStarts.Count(); ++i) {
        Component* component = pendingStarts[i];
        if (!component || !component->live || component->started || IsDoomed(*component->node)) continue;
        component->started = true;
        Call(*component, &Component::Start);
    }
    pendingStarts.clear();
}

void Lifecycle::Broadcast(void (Component::*callback)()) {
    for (int i = 0; i < updating.Count(); ++i) {
        Component* component = updating[i];
        if (component && component->live && component->started) Call(*component, callback);
    }
}

void Lifecycle::BroadcastQuit() {
    for (Component* component : Root().GetAllInChildren<Component>()) {
        if (component->awake) Call(*component, &Component::OnQuit);
    }
}

void Lifecycle::Doom(Node& node) {
    if (!std::exchange(node.doomed, true)) doomedNodes.push_back(&node);
}

bool Lifecycle::IsDoomed(const Node& node) {
    // A doomed ancestor counts too, which keeps anything beneath it from waking or being enabled.
    return node.doomed || (node.parent && IsDoomed(*node.parent));
}

// An OnDestroy may doom further nodes, so the queue is swapped out and drained again until it
// stays empty.
void Lifecycle::DestroyDoomed() {
    while (!doomedNodes.empty()) DestroyNow(std::exchange(doomedNodes, {}));
    // The assignment inside the test clears `listed` on each component that is dropped, so that
    // enabling it later lists it again.
    std::erase_if(updating, [](Component* component) { return !component || !(component->listed = component->live); });
}

void Lifecycle::Unload(bool keptToo) {
    List<Ref<Node>> nodes = Root().Children();
    std::erase_if(nodes, [keptToo](Node* node) { return node->kept && !keptToo; });
    unloading = true;
    DestroyNow(nodes);
    unloading = false;
}

bool Lifecycle::Unloading() {
    return unloading;
}

// Everything hears its last callbacks before anything is freed, so they can still reach one another.
void Lifecycle::DestroyNow(const List<Ref<Node>>& nodes) {
    List<Ref<Component>> touched;
    for (Node* node : nodes) {
        if (!node) continue;
        // Marked before Settle, so that callbacks cannot wake or enable anything in the subtree
        // again.
        node->doomed = true;
        node->active = false;
        Spread(*node, touched);
    }
    Settle(touched);
    for (Node* node : nodes) {
        if (!node) continue;
        for (Component* component : node->GetAllInChildren<Component>()) {
            // Clearing the flag first gives one OnDestroy to each component that woke, and none to
            // one that never did.
            if (std::exchange(component->awake, false)) Call(*component, &Component::OnDestroy);
        }
    }
    for (Node* node : nodes) {
        // Removing the node from its parent's list frees it with its subtree. The check covers a
        // node that went with a doomed ancestor earlier in this loop.
        if (node) node->parent->children.RemoveAt(node->SiblingIndex());
    }
}
