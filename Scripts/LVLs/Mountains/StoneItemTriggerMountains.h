#pragma once

#include "Scripts/LVLs/Mountains/SetStoneItemTriggerMountains.h"

/// A fallen stone. The hero can carry one at a time, and cannot run with it.
class StoneItemTriggerMountains final : public ActionObjectBee {
public:
    Ref<Node> handT;
    Ref<Node> itemT;
    Ref<SpriteRenderer> shadowSR;
    /// Where he stands to lift it, from the stone.
    Vec2 offsetPos{0};
    Ref<Skeleton> bubbleSA;
    List<std::string> idleAnimNameList;
    List<std::string> moveAnimNameList;
    Ref<SetStoneItemTriggerMountains> setStoneItemTrigger;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine C_HideShadow();
    Routine C_ShowBubble();

    Ref<SpriteRenderer> itemSR;
};
