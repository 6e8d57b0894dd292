#pragma once

#include "Scripts/Misc/Help/TapRhythm.h"

#include "Scripts/LVLs/Mountains/MountainRopeTriggerMountains.h"

/// The hoist's basket. It sinks a step with each stone tossed in, and the last one frees the stick.
class SetStoneItemTriggerMountains final : public ActionObjectBee {
public:
    static constexpr int kStonesNeeded = 3;
    static constexpr float kBubbleHeight = 3;

    Ref<Skeleton> mountainRopeSA;
    /// The rope's answer to each stone.
    List<std::string> mountainRopeAnimNameList;
    Ref<Skeleton> bubbleSA;
    Ref<MountainRopeTriggerMountains> mountainRopeTrigger;
    Ref<Collider> stickItemCollider;
    /// The dots on the basket's plaque, lit for each stone in it.
    Ref<TapRhythm> stoneTally;

    /// The stone that the hero carries, if any.
    Ref<Node> itemT;
    /// Stones set so far.
    int animIndex = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine C_ShowBubble();

    List<std::string> defIdleAnimNameList;
    List<std::string> defMoveAnimNameList;
};
