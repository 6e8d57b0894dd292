#pragma once

#include "Scripts/Character.h"
#include "Scripts/Game.h"

/// Quorin's sister. She mops her cell until it opens, waits on the landing until she is called, and then follows him.
class SisterLVL8 final : public Character {
public:
    static constexpr float kWalkSpeed = 2;
    static constexpr Vec2 kWaitingPoint{13.5f, 6.8f};

    /// What she follows once she is called.
    Ref<Node> target;
    /// The ends of her mopping path: by the door, and to the left of that.
    Vec2 startPos{0}, endPos{0};
    /// The path's segments.
    int count = 10;
    float speed = kWalkSpeed;
    /// She stands at the waiting point and has not cheered yet.
    bool isHappy = false;
    bool isFreezed = true;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void Freedom();
    void Happy();
    void Freez();
    void UnFreez();

private:
    Routine C_Wash();
    Routine C_MoveOut();
    Routine C_WalkTo(Vec2 point, float pace);
    /// One frame's step; true when she stands there.
    bool StepTowards(Vec2 point, float pace);

    Ref<Skeleton> sisterSA;
    Ref<Node> playerT;
    List<Vec2> pointList;
    int pointIndex = 0;
    bool isMove = false;
    RoutineHandle washing;
};
