#pragma once

#include "Engine/Physics/Rigidbody.h"

/// A collider that takes part in a physics step, and its body if it has one.
struct Participant {
    Collider* collider;
    Rigidbody* body;
};

using ColliderPair = std::pair<Collider*, Collider*>;

/// Moves the bodies and keeps solid colliders apart. The nodes hold the truth: each step starts from where they are.
namespace Simulation {

struct Impact {
    ColliderPair pair;
    Vec2 point;
    float speed;
};

/// Both lists name a pair once for each two pieces of their shapes.
struct Outcome {
    List<Impact> impacts;
    List<ColliderPair> touching;
};

Outcome Step(const List<Participant>& participants);
void Interpolate(float fraction);
/// For a body or a collider that has gone off.
void Forget(const Component& component);
void Shutdown();

}  // namespace Simulation
