#pragma once

#include "Engine/Physics/Collider.h"

/// Gives its node's colliders, and those beneath it, a body. Scripts and parents may move the node as they like: the
/// body is carried along. Speeds are in world units, also under a canvas, and fields may be changed at any time.
class Rigidbody final : public Component {
public:
    /// A kinematic body keeps its velocity whatever it meets; any other falls and is pushed about.
    bool isKinematic = false;
    /// While this is off the body stands still, and nothing notices its colliders.
    bool simulated = true;
    Vec2 velocity{0};
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezeRotation = false;
    /// Keeps a fast body from passing through other falling ones; nothing passes through the rest.
    bool continuous = false;

    /// Those that are on, in the order in which they came on.
    static const List<Rigidbody*>& All();
    /// The nearest one that is on, at that node or above it; null when there is none.
    static Rigidbody* Above(const Node* node);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void AddImpulse(Vec2 impulse);

    /// Whether one of its colliders overlapped or touched that one at the last physics step, and both are still on.
    bool IsTouching(const Collider* collider) const;
};
