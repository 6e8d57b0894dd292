/*
 * Walks the hero to the stone, puts it in his hand partway through the lifting animation, and
 * hands it to the basket's trigger. That trigger's itemT also tells whether he already carries
 * one, in which case a bubble is shown and this stone stays where it is.
 */
#include "Scripts/LVLs/Mountains/StoneItemTriggerMountains.h"

#include "Scripts/LVLs/Mountains/HintBubbleMountains.h"

COMPONENT(StoneItemTriggerMountains);

void StoneItemTriggerMountains::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(handT, itemT, shadowSR, offsetPos, bubbleSA, idleAnimNameList, moveAnimNameList, setStoneItemTrigger);
}

void StoneItemTriggerMountains::Start() {
    ActionObjectBee::Start();
    itemSR = itemT->Get<SpriteRenderer>();
}

void StoneItemTriggerMountains::StartAction() {
    player->Freez();
    StartRoutine(setStoneItemTrigger->itemT ? C_ShowBubble() : C_Action());
}

Routine StoneItemTriggerMountains::C_Action() {
    constexpr int kCarriedOrder = 1;
    // Not turned off in StartAction, since a refused tap must leave the stone there to be lifted
    // later.
    goCollider->SetEnabled(false);
    co_await player->C_MoveTowards(itemT->Position() + offsetPos);

    player->Direction(itemT->Position().x);
    // The entry is kept so that the rest of the animation can be awaited after the stone changes
    // hands at 1 second.
    const TrackEntry take = playerSA->Play(1, "take_stone");
    co_await Seconds(1);  // the hand reaches the ground
    itemT->SetParent(handT);
    itemSR->sortingOrder = kCarriedOrder;
    StartRoutine(C_HideShadow());
    co_await take;

    player->canRun = false;
    player->SetAnimation(idleAnimNameList, moveAnimNameList, true);
    setStoneItemTrigger->itemT = itemT;
    player->UnFreez();
}

Routine StoneItemTriggerMountains::C_HideShadow() {
    constexpr float kFadeSeconds = 0.2f;
    shadowSR->SetAlpha(1);
    return C_AlphaChange(shadowSR, 0, kFadeSeconds);
}

Routine StoneItemTriggerMountains::C_ShowBubble() {
    return C_ShowHintBubble(player, bubbleSA, SetStoneItemTriggerMountains::kBubbleHeight);
}
