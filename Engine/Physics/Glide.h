#pragma once

#include "Engine/Scene/Node.h"

/// A place and an angle in degrees.
struct Placement {
    Vec2 position{0};
    float angle = 0;

    static Placement InWorld(const Node& node) { return {node.Position(), node.Angle()}; }
    static Placement InParent(const Node& node) { return {node.LocalPosition(), node.LocalAngle()}; }
    bool operator==(const Placement&) const = default;
};

/// A node's last physics step, to show it anywhere along. It is measured in the parent, which thus carries it along.
class Glide {
public:
    explicit Glide(Node& node) : node(node), shown(Placement::InParent(node)), from(shown), to(shown) {}

    void Show(float fraction) {
        // What a script has set since holds. It may steer the angle alone while the body flies on.
        const Placement now = Placement::InParent(node);
        if (now.position != shown.position) from.position = to.position = now.position;
        if (now.angle != shown.angle) from.angle = to.angle = now.angle;

        node.SetLocalPosition(Lerp(to.position, from.position, 1 - fraction));
        node.SetLocalAngle(LerpAngle(to.angle, from.angle, 1 - fraction));
        shown = Placement::InParent(node);
    }

    /// Records a step from the end of the last one to where the node is now.
    void Extend() {
        from = to;
        to = shown = Placement::InParent(node);
    }

private:
    Node& node;
    Placement shown;
    Placement from;
    Placement to;
};
