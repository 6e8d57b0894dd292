/*
 * Keeps a tree in which each parent owns its children and a child points back with a plain
 * pointer. Changes to activity, parent or components update the node first and are then handed to
 * Lifecycle, which may run callbacks. World transforms are cached: setters only mark a subtree as
 * moved, and the next reading recomputes what it needs. Cloning builds a sleeping copy under a
 * temporary root, fills in its fields and only then moves it into the live tree.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Lifecycle.h"

namespace {

/// Copies the nodes and makes blank components; fields follow once every copy exists to be pointed at.
Node& CopyTree(const Node& original, Node& parent, CopyMap& copies) {
    Node& copy = *Node::Create(original.name, &parent);
    copies[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.rect = original.rect;
    copy.SetActive(original.Active());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalAngle(original.LocalAngle());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        const Component& source = *component;
        // `typeid` on the reference gives the component's actual class, not the base.
        auto blank = ComponentFactory::Make(typeid(source));
        if (!blank) throw std::logic_error("cannot copy " + source.Path() + ", which is not a COMPONENT");
        copies[&source] = blank.get();
        // Nothing wakes here, because the temporary root above the copy is not active in the
        // hierarchy.
        copy.Attach(std::move(blank))->SetEnabled(source.Enabled());
    }
    for (const Node* child : original.Children()) CopyTree(*child, copy, copies);
    return copy;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &Lifecycle::Root();
    Node& node = *parent->children.emplace_back(std::make_unique<Node>());
    node.name = std::move(name);
    node.parent = parent;
    // Copied straight from the parent: a new node is switched on and has no components or children
    // to tell.
    node.activeInHierarchy = parent->activeInHierarchy;
    return &node;
}

Ref<Node> Node::Clone(Node* newParent) const {
    // Never active, so no Awake sees a copy whose fields are still unset. It owns the copy until
    // SetParent takes it out, so a failure on the way frees the partial copy.
    Node workbench;
    CopyMap copies;
    Node& copy = CopyTree(*this, workbench, copies);
    for (Component* source : GetAllInChildren<Component>()) {
        Fields::Of(static_cast<Component&>(*copies.at(source))).CopyFrom(Fields::Of(*source), copies);
    }
    copy.SetParent(newParent, Keep::Local);
    return &copy;
}

void Node::Destroy() {
    Lifecycle::Doom(*this);
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
    active = value;
    Lifecycle::Reconcile(*this);
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (!newParent) newParent = &Lifecycle::Root();
    if (newParent == parent) return;
    if (newParent->IsInside(this)) throw std::logic_error("cannot put " + Path() + " inside itself");

    if (keep == Keep::World) {
        // The new local transform undoes the new parent's and applies the old world one. With a
        // zero determinant no angle or scale can be recovered, so those two stay as they were.
        const Affine local = newParent->LocalToWorld().Inverse() * LocalToWorld();
        position = local.origin;
        if (local.Determinant() != 0) {
            // Scale (1, -1) at 0 degrees is the same matrix as (-1, 1) at 180. If y was flipped
            // before, the half turn and the negated scale bring back the first form. The angle
            // comes first because it needs the old scale.
            angle = WrapAngle(local.Angle() + UpsideDownTurn());
            scale = scale.y < 0 ? -local.Scale() : local.Scale();
        }
    }
    // The index must be found before the pointer is moved out, since that leaves an empty slot.
    // `parent` changes only after the slot is removed from the old list.
    const int index = SiblingIndex();
    newParent->children.push_back(std::move(parent->children[index]));
    parent->children.RemoveAt(index);
    parent = newParent;
    MarkMoved();
    // Comes last, as callbacks may run here and must find the tree consistent.
    Lifecycle::Reconcile(*this);
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

List<Ref<Node>> Node::Children() const {
    List<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Panel/Lamp" the first child called Panel decides: a second Panel is not searched if
        // the first has no Lamp.
        if (child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? Ref<Node>(child.get()) : child->Find(path.substr(slash + 1));
    }
    return {};
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    auto self = std::move(siblings[from]);
    siblings.RemoveAt(from);
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C and gives B, C,
    // A. Values out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), std::move(self));
}

void Node::SetLocalPosition(Vec2 value) {
    if (std::exchange(position, value) != value) MarkMoved();
}

void Node::SetLocalAngle(float degrees) {
    const float value = WrapAngle(degrees);
    if (std::exchange(angle, value) != value) MarkMoved();
}

void Node::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value) MarkMoved();
}

const Affine& Node::LocalToWorld() const {
    // Asking the parent refreshes the ancestors too, so a node with a current transform has no
    // marked ancestor. MarkMoved relies on this when it stops at a marked node.
    if (std::exchange(moved, false)) {
        localToWorld = Affine::Of(position, angle, scale);
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
    }
    return localToWorld;
}

float Node::Angle() const {
    const Affine& outer = parent->LocalToWorld();
    // A mirrored parent reverses the turn: under an outer angle of 0 with a negative determinant,
    // a local 30 reads as 330. SetAngle inverts this, as 330 becomes -330 and wraps to 30.
    return WrapAngle(outer.Angle() + (outer.Determinant() < 0 ? -angle : angle));
}

void Node::SetAngle(float degrees) {
    const Affine& outer = parent->LocalToWorld();
    SetLocalAngle((degrees - outer.Angle()) * (outer.Determinant() < 0 ? -1 : 1));
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Wake and Reconcile read the node, so it is set first. The reference is to the component
    // itself, not to its slot, and stays valid if Awake attaches others.
    attached.node = this;
    Lifecycle::Wake(attached);
    Lifecycle::Reconcile(attached);
    return &attached;
}

// A moved node's descendants are all marked already, which keeps repeated moves cheap.
void Node::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}
