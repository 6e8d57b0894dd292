#pragma once

#include "Scripts/ActionObject/ActionObjectBee.h"

/// Something that the hero can do again and again. A rig of the scene shows him doing it while he himself is hidden.
class Activity : public ActionObjectBee {
public:
    Ref<Skeleton> activitySA;
    std::string activityAnimation = "play";
    /// Where he walks first, and comes back from.
    Ref<Node> moveTargetT;
    /// Which way he faces afterwards.
    bool isRightLook = false;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
};
