#pragma once

#include "Engine/Engine.h"

inline bool SamePoint(Vec2 a, Vec2 b) {
    constexpr float kTolerance = 1e-5f;
    return glm::dot(a - b, a - b) < kTolerance * kTolerance;
}

/// What the hero and the bee have in common. Both are drawn facing left, and face right by a negative x scale.
class Character : public Component {
public:
    bool FacesRight() const { return node->LocalScale().x < 0; }

    /// Turning keeps the size.
    void Face(bool right) { Pose(right, node->LocalScale().y); }
    void FaceRight() { Face(true); }
    void FaceLeft() { Face(false); }
    /// Turns towards a world x.
    void Direction(float targetXPos) { Face(targetXPos > node->Position().x); }

    /// Resizing keeps the facing.
    void SetSize(float size) { Pose(FacesRight(), size); }

private:
    void Pose(bool right, float size) { node->SetLocalScale({right ? -size : size, size}); }
};
