#pragma once

#include "Scripts/LVLs/Turtle/PlantPositionTurtle.h"

/// A leaf that carries the hero to another level.
class LeafUpTriggerTurtle final : public ActionObjectBee {
public:
    Ref<Skeleton> plantSA;
    std::string animName = "play";
    bool isRightLook = false;
    Ref<Node> endPosT;
    Ref<PlantPositionTurtle> plantPosition;

    void Describe(Fields& fields) override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action();
};
