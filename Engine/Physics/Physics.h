#pragma once

#include "Engine/Physics/Rigidbody.h"

/// Questions about the colliders that are on, and the calls that move the world.
namespace Physics {

inline constexpr float kGravity = 9.81f;

/// The colliders that reach into a circle, where they are now, the smallest first. No layers means any.
List<Ref<Collider>> OverlapCircleAll(Vec2 point, float radius, const List<std::string>& layers = {});

/// Simulates one fixed step, then raises its collisions and triggers.
void Step();
/// Shows each moving body at that fraction of the way through its last step.
void Interpolate(float fraction);
void Shutdown();

}  // namespace Physics
