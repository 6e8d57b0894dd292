#pragma once

#include "Scripts/Game.h"

/// The way under the wall, for one who has a rope and a bucket. It keeps the scene's record of both.
class WellTriggerWall final : public ActionObjectBee {
public:
    bool isRope = false;
    bool isBucket = false;
    Ref<Skeleton> bubbleSA;
    Ref<Skeleton> wellSA;

    void Describe(Fields& fields) override;
    void StartAction() override;

    /// Makes a rig that shows the hero show what he has found so far.
    void Dress(Ref<Skeleton> heroSA) const;

private:
    Routine C_Action();
};
