#pragma once

#include "Engine/Scene/Fields.h"

/// Walks its node along the walk graph. It sets off only when `SearchPath` is called.
class PathFollower : public Component {
public:
    /// World units a second.
    float maxSpeed = 3;
    /// A `DestinationSetter` on the same node overwrites it.
    Vec2 destination{0};

    void Describe(Fields& fields) override { FIELDS(maxSpeed); }
    void Update() override;

    /// Sets off for the reachable point nearest the destination.
    void SearchPath();
    /// Stops where it is, without arriving.
    void ClearPath();
    /// From `SearchPath` until it arrives or is stopped.
    bool HasPath() const { return hasPath; }
    /// Zero while it stands.
    Vec2 DesiredVelocity() const;

protected:
    /// Once for each path that it walks to the end, from `Update`.
    virtual void OnTargetReached() {}

private:
    List<Vec2> waypoints;  // those still ahead
    bool hasPath = false;
};

/// Keeps the destination of its node's `PathFollower` on another node.
class DestinationSetter final : public Component {
public:
    Ref<Node> target;

    void Describe(Fields& fields) override { FIELDS(Optional(target)); }
    void Update() override;
};
