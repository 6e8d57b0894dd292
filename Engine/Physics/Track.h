#pragma once

#include "Engine/Scene/Node.h"

/// A place and an angle in degrees.
struct Pose {
    Vec2 position{0};
    float angle = 0;

    static Pose InWorld(const Node& node) { return {node.Position(), node.Angle()}; }
    static Pose InParent(const Node& node) { return {node.LocalPosition(), node.LocalAngle()}; }
    bool operator==(const Pose&) const = default;
};

/// A node's last physics step, to show it anywhere along. It is measured in the parent, which thus carries it along.
class Track {
public:
    explicit Track(Node& node) : node(node), shown(Pose::InParent(node)), from(shown), to(shown) {}

    void Show(float fraction) {
        // What a script has set since holds. It may steer the angle alone while the body flies on.
        const Pose now = Pose::InParent(node);
        if (now.position != shown.position) from.position = to.position = now.position;
        if (now.angle != shown.angle) from.angle = to.angle = now.angle;

        node.SetLocalPosition(Lerp(to.position, from.position, 1 - fraction));
        node.SetLocalAngle(LerpAngle(to.angle, from.angle, 1 - fraction));
        shown = Pose::InParent(node);
    }

    /// Records a step from the end of the last one to where the node is now.
    void Extend() {
        from = to;
        to = shown = Pose::InParent(node);
    }

private:
    Node& node;
    Pose shown;
    Pose from;
    Pose to;
};
