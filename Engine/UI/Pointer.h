#pragma once

#include <map>

#include "Engine/UI/PointerHandler.h"

class Pointer;
/// By pointer id.
using Pointers = std::map<int, Pointer>;

/// One mouse or finger on the UI: what it is over and what its buttons hold.
class Pointer {
public:
    /// `all` includes itself; a node is held by one press at a time.
    Pointer(int id, Vec2 position, const Pointers& all);

    /// Sends this frame's events.
    void Update(const Mouse& state);
    /// Lets go of everything without a click or a drop.
    void Cancel();
    /// Cancels, and exits all that it is over.
    void Leave();

    bool IsOver(const Node* node) const { return hovered.Contains(const_cast<Node*>(node)); }
    bool Holds(const Node* node) const;

private:
    struct Press {
        bool active = false;
        Vec2 position{0};
        /// The node hit, and those that took the down and the drag.
        Ref<Node> hit;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragOffered = false;
        bool mayClick = true;
    };

    PointerEvent EventOf(MouseButton button) const;
    Press& PressOf(MouseButton button) { return presses.at(static_cast<size_t>(button)); }
    /// Whether another press has it.
    bool IsTaken(const Node* node, const Press& asking) const;

    void Hover(Node* hit);
    void Down(MouseButton button);
    void Drag(MouseButton button);
    void BeginDrag(MouseButton button);
    void Release(MouseButton button, bool completed);

    const Pointers& all;
    PointerEvent current;
    List<Ref<Node>> hovered;
    std::array<Press, static_cast<size_t>(MouseButton::Count)> presses;
};
