#pragma once

#include "Engine/Core/List.h"
#include "Engine/Core/Math.h"

/// Ways along the walk graph: the chains of the walkable `EdgeCollider`s that are on now, joined where they meet.
namespace Navigation {

/// Chains that come this close count as meeting.
inline constexpr float kJoinDistance = 0.15f;

/// The shortest way to the reachable point nearest `to`, beginning with `from`. It is `from` alone when that is the
/// destination, on the graph or off it, and when there is no graph.
List<Vec2> FindPath(Vec2 from, Vec2 to);
/// Where that way ends.
Vec2 NearestReachable(Vec2 from, Vec2 to);

/// Where one gets to by going that far through the waypoints. Those passed are removed.
Vec2 Advance(Vec2 from, List<Vec2>& waypoints, float distance);

/// Has every follower that is under way look for its path again.
void Rescan();

}  // namespace Navigation
