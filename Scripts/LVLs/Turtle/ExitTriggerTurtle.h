#pragma once

#include "Scripts/Game.h"

/// The sailing boat, in which the hero and the bee leave the garden.
class ExitTriggerTurtle final : public ActionObjectBee {
public:
    List<Ref<Skeleton>> saList;
    /// What the camera follows.
    Ref<Node> playerBoneT;
    /// The bee's perch.
    Ref<Node> beeTargetT;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
};
