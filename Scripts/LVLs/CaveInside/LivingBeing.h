#pragma once

#include <optional>

#include "Scripts/Game.h"

/// A shy creature that potters along a row of points, and hides while the hero is near.
class LivingBeing final : public Component {
public:
    float hideDistans = 5;
    /// Its children are the points, from left to right.
    Ref<Node> pointsT;
    Ref<Node> bodyT;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    /// Also hides it, or brings it out.
    bool nearbyPlayer();
    void Hide();
    void Show();
    Vec2 NextPoint();

    Routine C_Live();
    Routine C_Move();
    Routine C_Show();

    List<Ref<Node>> pointList;
    Ref<Skeleton> bodySA;
    Ref<Node> playerT;
    /// From hiding until it has come out again.
    bool isNearbyPlayer = false;
    /// Kept through an interruption.
    std::optional<Vec2> targetPointPos;
    int targetPointIndex = 0;
    int direct = 1;
    RoutineHandle showing;
};
