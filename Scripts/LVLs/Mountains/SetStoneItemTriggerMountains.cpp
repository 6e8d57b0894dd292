/*
 * Takes the stone that the hero carries, tosses it into the basket and plays the rope's next step.
 * itemT links this to the stones: a stone sets it when lifted, and it is cleared here once the
 * basket has sunk. With no stone in hand, a tap only shows the bubble.
 */
#include "Scripts/LVLs/Mountains/SetStoneItemTriggerMountains.h"

#include "Scripts/LVLs/Mountains/HintBubbleMountains.h"

COMPONENT(SetStoneItemTriggerMountains);

void SetStoneItemTriggerMountains::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(mountainRopeSA, mountainRopeAnimNameList, bubbleSA, mountainRopeTrigger, stickItemCollider, Optional(stoneTally));
}

void SetStoneItemTriggerMountains::Start() {
    ActionObjectBee::Start();
    node->GetInParents<BoneFollower>()->bone = "Holder";
    stickItemCollider->SetEnabled(false);
    defIdleAnimNameList = player->idleAnimNameList;
    defMoveAnimNameList = player->moveAnimNameList;
}

void SetStoneItemTriggerMountains::StartAction() {
    player->Freez();
    // Either routine ends by releasing him.
    StartRoutine(itemT ? C_Action() : C_ShowBubble());
}

Routine SetStoneItemTriggerMountains::C_Action() {
    constexpr Vec2 kTossPull{0, 2};
    constexpr float kTossSeconds = 1;
    player->Direction(node->Position().x);
    playerSA->Play(1, "set_stone");
    co_await Seconds(1);  // the stone leaves his hands
    itemT->SetParent(node);
    co_await C_LocalCurvedMove(itemT, Vec2(0), kTossPull, kTossSeconds, Easing::Linear);
    // animIndex is raised only further down, hence the 1: the first stone counts as 1, the third
    // as 3.
    if (stoneTally) stoneTally->Count(animIndex + 1);

    player->canRun = true;
    player->SetAnimation(defIdleAnimNameList, defMoveAnimNameList, true);
    co_await mountainRopeSA->Play(0, mountainRopeAnimNameList[animIndex]);

    // Until this is null, the other stones refuse to be lifted.
    itemT = nullptr;
    // animIndex goes from 2 to 3 with the third stone, which closes the basket and opens the
    // stick.
    if (++animIndex >= kStonesNeeded) {
        goCollider->SetEnabled(false);
        mountainRopeTrigger->stateIndex = MountainRopeTriggerMountains::kNeedsStick;
        stickItemCollider->SetEnabled(true);
    }
    player->UnFreez();
}

Routine SetStoneItemTriggerMountains::C_ShowBubble() {
    return C_ShowHintBubble(player, bubbleSA, kBubbleHeight);
}
