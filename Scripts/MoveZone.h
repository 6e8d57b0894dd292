#pragma once

#include "Scripts/Misc/Sound/FootstepsSound.h"

/// A band of ground that the hero can walk on. It runs through the node's children.
class MoveZone final : public Component {
public:
    /// How far from its line a tap still counts.
    float edgeRadius = 3;
    FootstepsSound::Surface surface = FootstepsSound::Surface::grass;

    void Describe(Fields& fields) override;
    void Awake() override;
};
