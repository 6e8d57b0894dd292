#pragma once

#include "Scripts/Game.h"

/// The free end of the hoist's rope. It tells what is still missing, and at last hauls the hero up the cliff.
class MountainRopeTriggerMountains final : public ActionObjectBee {
public:
    static constexpr int kNeedsStones = 0, kNeedsStick = 1, kReady = 2;

    Ref<Skeleton> mountainRopeSA;
    Ref<Skeleton> stoneBubbleSA;
    Ref<Skeleton> stickBubbleSA;
    /// Where the climb begins. It moves with the rope's skeleton, and carries the unseen hero for the camera to follow.
    Ref<Node> quorinMountainRopeT;
    /// The ledges are further away.
    float charactersScale = 0.6f;

    int stateIndex = kNeedsStones;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_ShowBubble(Ref<Skeleton> bubbleSA);
    Routine C_Action();
    Routine C_BeeScale(Ref<Character> character, float endScale);

    List<std::string> defIdleAnimNameList;
    List<std::string> defMoveAnimNameList;
};
