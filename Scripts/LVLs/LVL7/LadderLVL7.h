#pragma once

#include "Scripts/LVLs/LVL7/InteractionLVL7.h"

/// One end of the ladder between the gallery and the quay.
class LadderEndLVL7 : public InteractionLVL7 {
public:
    Ref<Skeleton> stairsSA;
    /// Where the hero stands after the climb.
    Ref<Node> endPointT;
    /// The ground of each floor; only the one that he stands on is on.
    Ref<Node> topNode;
    Ref<Node> bottomNode;

    void Describe(Fields& fields) override;

protected:
    /// Takes over from the ladder's rig, which has shown the climb.
    void StepOff(bool atTop);
};

/// The top of the ladder. Quorin will not go down while the robot patrols.
class LadderLVL7 final : public LadderEndLVL7 {
public:
    Ref<Skeleton> bubbleSA;
    bool available = false;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine Action();
};

/// The foot of the ladder.
class BottomLadderLVL7 final : public LadderEndLVL7 {
public:
    void Start() override;
    void StartAction() override;

private:
    Routine Action();
};
