#pragma once

#include "Scripts/Game.h"

/// One fly circling over the frog's overlay.
class FlyFrogPuzzleLVL3 final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Vec2 centr{0};
    float radius = 2;
    /// Radians a second.
    float speed = 2;
    float angl = 0;
    /// -1 mirrors the whole orbit through the overlay's origin.
    int dir = 1;
};
