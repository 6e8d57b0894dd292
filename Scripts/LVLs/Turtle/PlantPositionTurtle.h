#pragma once

#include "Scripts/Game.h"

/// An inquisitive plant, whose head rises and leans after the hero while he is near.
class PlantPositionTurtle final : public Component {
public:
    Ref<Node> targetT;
    /// The share of the remaining way that the head covers in a second.
    float speed = 2;

    void Describe(Fields& fields) override { FIELDS(targetT, speed); }
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { isMove = false; }

    /// Sends the head back to where it rests.
    void ResetPpos();

private:
    Routine C_Move();
    Routine C_ResetPpos();

    Ref<Node> playerT;
    Vec2 targetDefPos{0};
    RoutineHandle moveCoroutine;
    bool isMove = false;
};
