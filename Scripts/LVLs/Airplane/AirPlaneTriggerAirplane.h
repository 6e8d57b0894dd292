#pragma once

#include "Scripts/LVLs/Airplane/Puzzle/Locker/LockerPuzzleAirplane.h"

/// The airplane. It wants a wing and its pilot wants a hat; with both it takes off and ends the scene.
class AirPlaneTriggerAirplane final : public ActionObjectBee {
public:
    Ref<Skeleton> quorinSA;
    Ref<Skeleton> hatQuorinSA;
    /// Shows the leaf being fitted, and afterwards the fitted leaf.
    Ref<Skeleton> leafQuorinSA;
    Ref<Skeleton> airPlaneSA;
    Ref<Skeleton> bubbleSA;
    Ref<LockerPuzzleAirplane> lockerPuzzle;
    /// The leaf is fitted.
    bool isLeaf = false;
    /// The hero carries the leaf.
    bool setLeaf = false;
    Ref<Node> leafDisableTriggersGO;
    Ref<Node> LeafRemoteTriggerGO;
    Ref<Node> targetPontT;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Bubble(std::string animName);
    Routine C_SetLeaf();
    Routine C_Action();
    Routine C_EndCutScene();
};
