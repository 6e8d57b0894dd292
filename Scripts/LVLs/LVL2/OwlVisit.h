#pragma once

#include "Scripts/Game.h"
#include "Scripts/LVLs/LVL2/BeeCircleTarget.h"

/// What the two visits to the owl share: the bee flies rings round her while Quorin looks up.
class OwlVisit : public ActionObjectBee {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() final;

protected:
    static constexpr float kChaseSpeed = 6;
    static constexpr float kLapSeconds = 2;

    virtual Routine Action() = 0;

    /// Remembers the bee's own speed and target.
    void SendBee();
    /// Gives the bee its target back, but not its speed, and lowers Quorin's gaze.
    Routine C_RecallBee();

    Ref<Skeleton> skeletonAnimationOwl;
    Ref<BeeCircleTarget> beeCircleTarget;
    float beeDefSpeed = 0;

private:
    static constexpr int kGazeTrack = 2;

    Ref<Node> circleTargetBeeT;
    Ref<Node> beeDefTarget;
};
