/*
 * Finds ways over a graph that is rebuilt from the colliders at every search, so moved ground
 * counts at once. FindPath turns the graph's route into waypoints, and Advance consumes such a
 * list, both to join the graph here and to move followers.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Navigation/PathFollower.h"
#include "Engine/Navigation/WalkGraph.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scenes.h"

namespace Navigation {
namespace {

constexpr float kSamePlace = 0.001f;
/// One who stands beside the graph joins it this many times as far ahead, up to a limit.
constexpr float kMergeSlope = 3;
constexpr float kLongestMerge = 2;

WalkGraph Scan() {
    List<WalkGraph::Stretch> stretches;
    for (const Collider* collider : Collider::All()) {
        const auto* band = dynamic_cast<const EdgeCollider*>(collider);
        if (!band || !band->walkable) continue;
        for (const Convex& piece : band->WorldShape().Pieces())
            stretches.push_back({piece.corners[0], piece.corners[1]});
    }
    return WalkGraph(stretches);
}

}  // namespace

List<Vec2> FindPath(Vec2 from, Vec2 to) {
    List<Vec2> path{from};
    if (Distance(from, to) < kSamePlace) return path;
    List<Vec2> route = Scan().Route(from, to);
    if (route.empty()) return path;

    const Vec2 nearest = route[0];
    // From 0.5 away it joins 1.5 along the route; from 1 away the limit makes it 2, not 3. Advance
    // removes the points it passes, so the entry takes their place.
    const Vec2 entry = Advance(nearest, route, std::min(Distance(from, nearest) * kMergeSlope, kLongestMerge));
    route.insert(route.begin(), entry);
    for (const Vec2 point : route) {
        // Drops repeats, such as the entry when `from` is already on the graph.
        if (Distance(point, path.back()) >= kSamePlace) path.push_back(point);
    }
    return path;
}

Vec2 NearestReachable(Vec2 from, Vec2 to) {
    return FindPath(from, to).back();
}

Vec2 Advance(Vec2 from, List<Vec2>& waypoints, float distance) {
    while (!waypoints.empty()) {
        const float gap = Distance(from, waypoints[0]);
        // With waypoints 1 and 3 ahead and a distance of 2, the first is removed and the walk ends
        // 1 beyond it. An exact hit removes its waypoint too.
        if (gap > distance) return MoveTowards(from, waypoints[0], distance);
        distance -= gap;
        from = waypoints[0];
        waypoints.RemoveAt(0);
    }
    return from;
}

void Rescan() {
    for (PathFollower* follower : Scenes::FindAll<PathFollower>(Search::ActiveOnly)) {
        if (follower->HasPath()) follower->SearchPath();
    }
}

}  // namespace Navigation
