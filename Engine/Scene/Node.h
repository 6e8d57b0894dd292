#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/List.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// Whether a look-up also enters nodes that are switched off.
enum class Search { All, ActiveOnly };

/// What stays the same when a node changes parents.
enum class Keep { World, Local };

/// A scene object: a name, a place in the tree, a transform and components.
class Node final : public Entity {
public:
    std::string name;
    std::string tag;
    /// Cameras and physics queries choose nodes by it.
    std::string layer;
    /// Its rectangle on a canvas, in its own space. While it is empty, an image has its sprite's size.
    Rect rect;

    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    /// Copies it with all beneath it, at the same local placement. References inside the copy point into the copy.
    Ref<Node> Clone(Node* newParent) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Makes a top-level node survive scene loads.
    void KeepAcrossScenes() { kept = true; }

    std::string Path() const override;

    bool Active() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Empty for a top-level node.
    Ref<Node> Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Node* newParent, Keep keep = Keep::World);
    bool IsInside(const Node* ancestor) const;

    int ChildCount() const { return children.Count(); }
    Ref<Node> Child(int index) const { return children[index].get(); }
    /// A snapshot, so the tree may change while it is walked.
    List<Ref<Node>> Children() const;
    /// A child by name, or a deeper node by a path such as "Panel/Lamp"; empty when there is none.
    Ref<Node> Find(std::string_view path) const;

    /// On a canvas, later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    Vec2 LocalPosition() const { return position; }
    /// Degrees counter-clockwise, in [0, 360).
    float LocalAngle() const { return angle; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalPosition(Vec2 value);
    void SetLocalAngle(float degrees);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale(Vec2(value)); }

    const Affine& LocalToWorld() const;
    Vec2 Position() const { return LocalToWorld().origin; }
    float Angle() const;
    void SetPosition(Vec2 value) { SetLocalPosition(parent->ToLocal(value)); }
    void SetAngle(float degrees);
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const List<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// The nearest one on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// The first one on this node or beneath it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::All) const {
        Ref<T> found;
        Visit(search, [&](const Node& each) {
            if (!found) found = each.Get<T>();
            return !found;
        });
        return found;
    }

    template <class T>
    List<Ref<T>> GetAllInChildren(Search search = Search::All) const {
        List<Ref<T>> found;
        Visit(search, [&](const Node& each) {
            for (const auto& component : each.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
            return true;
        });
        return found;
    }

    /// The `T` of each direct child, in order.
    template <class T>
    List<Ref<T>> GetOnEachChild() const {
        List<Ref<T>> found;
        for (const auto& child : children) found.push_back(child->template Get<T>());
        return found;
    }

    /// Calls `visit` on this node and, wherever it returns true, on the children. It must not change the tree.
    void Visit(Search search, auto&& visit) const {
        if (!visit(const_cast<Node&>(*this))) return;
        for (const auto& child : children) {
            if (child->active || search == Search::All) child->Visit(search, visit);
        }
    }

private:
    friend class Lifecycle;

    void MarkMoved();
    /// Whether the local scale turns the y axis over, which the world transform alone cannot tell from a half turn.
    float UpsideDownTurn() const { return scale.y < 0 ? 180 : 0; }

    Node* parent = nullptr;
    List<std::unique_ptr<Node>> children;
    List<std::unique_ptr<Component>> components;

    Vec2 position{0};
    Vec2 scale{1};
    float angle = 0;
    mutable Affine localToWorld;
    mutable bool moved = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool kept = false;
    bool doomed = false;
};
