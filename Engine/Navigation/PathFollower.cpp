/*
 * Walks a node by using up a list of waypoints: SearchPath fills it, and Update moves the node and
 * drops those reached. Once the list is empty, the path ends and OnTargetReached is called.
 */
#include "Engine/Navigation/PathFollower.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/Navigation.h"

COMPONENT(PathFollower);
COMPONENT(DestinationSetter);

void PathFollower::Update() {
    if (!hasPath) return;
    if (!waypoints.empty()) {
        node->SetPosition(Navigation::Advance(node->Position(), waypoints, std::max(maxSpeed, 0.0f) * Time::Delta()));
    }
    if (!waypoints.empty()) return;
    // Cleared before the callback, so an override can call SearchPath to set off again.
    hasPath = false;
    OnTargetReached();
}

void PathFollower::SearchPath() {
    // Brings the destination up to date first, whichever of the two components updates earlier.
    if (const Ref<DestinationSetter> setter = node->Get<DestinationSetter>(); setter && setter->Enabled()) {
        setter->Update();
    }
    waypoints = Navigation::FindPath(node->Position(), destination);
    // The path begins with the node's own position, even when it has nothing else.
    waypoints.RemoveAt(0);
    hasPath = true;
}

void PathFollower::ClearPath() {
    waypoints.clear();
    hasPath = false;
}

Vec2 PathFollower::DesiredVelocity() const {
    // Looking a little ahead keeps a kink where two chains join from turning the walker round for a frame.
    constexpr float kLookAhead = 2 * Navigation::kJoinDistance;

    // A copy, because Advance removes what it passes.
    List<Vec2> ahead = waypoints;
    const Vec2 here = node->Position();
    return Normalized(Navigation::Advance(here, ahead, kLookAhead) - here) * maxSpeed;
}

void DestinationSetter::Update() {
    if (const Ref<PathFollower> follower = node->Get<PathFollower>(); follower && target) {
        follower->destination = target->Position();
    }
}
