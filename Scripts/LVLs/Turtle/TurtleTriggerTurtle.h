#pragma once

#include "Scripts/LVLs/Turtle/TreeHoleTriggerTurtle.h"

/// The short-sighted turtle. She only peers at the hero until her glasses give her a `targetTransform`; then she
/// ferries him over the pond.
class TurtleTriggerTurtle final : public ActionObjectBee {
public:
    Ref<Skeleton> turtleSA;
    Ref<Skeleton> turtleBubbleSA;
    Ref<TreeHoleTriggerTurtle> treeHoleTrigger;
    /// Carries the hero during the ride.
    Ref<Node> heroBoneT;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Look();
    Routine C_Action();
};
