#pragma once

#include "Scripts/LVLs/Wall/WellTriggerWall.h"

/// Hides the rope in one of the places beneath it: four spots and the tree.
class RopeSearchWall final : public Component {
public:
    void Start() override;
};

/// Something by the path that the hero can rummage in, once.
class RopeSearchTriggerWall final : public ActionObjectBee {
public:
    bool isRope = false;
    Ref<Skeleton> quorinRopeSA;
    Ref<WellTriggerWall> wellTrigger;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
};

/// The hollow in the apple tree, which holds the rope or else bats. The tree's rig shows the climb.
class RopeSearchTreeTriggerWall final : public ActionObjectBee {
public:
    bool isRope = false;
    Ref<Skeleton> ropeQuorinSA;
    Ref<Skeleton> treeSA;
    Ref<Skeleton> batsSA;
    std::string ropeSearchTreeAnimName = "take_rope";
    Ref<WellTriggerWall> wellTrigger;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
};
