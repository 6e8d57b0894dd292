#include "Scripts/LVLs/Garden/BubbleTriggerGarden.h"

COMPONENT(BubbleTriggerGarden);

namespace {

constexpr float kWindUpSeconds = 0.9f, kThrowSeconds = 1;
constexpr Vec2 kThrowPull{0, 10};
constexpr int kLandedOrder = -3;
/// How small he carries a vegetable (his hand's bone in this garden), so that it never hides his face; it swells back
/// to its own size in the air.
constexpr float kCarriedScale = 0.6f;

}  // namespace

void BubbleTriggerGarden::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(bubbleSAArray, wheelbarrowSA, wheelbarrowT, vegatablesGarden, posArroy, throwAC, audioSource);
}

void BubbleTriggerGarden::StartAction() {
    if (itemT) {
        StartRoutine(C_ItemAction());
        return;
    }
    if (bubbleIndex == kComplaintBubble && ++showCount == 2) bubbleIndex = kAdviceBubble;
    StartRoutine(C_BubbleAction());
}

Routine BubbleTriggerGarden::C_BubbleAction() {
    goCollider->SetEnabled(false);
    player->FaceLeft();
    co_await bubbleSAArray[bubbleIndex]->Play(0, "play");
    goCollider->SetEnabled(true);
}

Routine BubbleTriggerGarden::C_ItemAction() {
    goCollider->SetEnabled(false);
    player->FaceLeft();
    // The throw borrows the idle's track, so nothing may lie over it and the idle must follow it.
    playerSA->Empty(1, playerSA->defaultMix);
    playerSA->Play(0, "set_stone");
    playerSA->Queue(0, player->idleAnimNameList[0], true);

    const Ref<SpriteRenderer> itemSR = std::exchange(itemT, nullptr)->Get<SpriteRenderer>();
    const int posIndex = vegatablesGarden->VegatablesCheck(itemSR->sprite);
    co_await C_ItemThrow(posIndex, itemSR);

    if (posIndex > 0) {
        co_await wheelbarrowSA->Play(0, "right_vegetables");
        wheelbarrowSA->Loop(0, "idle");
    } else {
        co_await bubbleSAArray[bubbleIndex]->Play(0, "play");
    }
    if (posIndex >= VegatablesGarden::kWanted) co_return;
    vegatablesGarden->VegatablesON();
    goCollider->SetEnabled(true);
}

Routine BubbleTriggerGarden::C_ItemThrow(int posIndex, Ref<SpriteRenderer> itemSR) {
    co_await Seconds(kWindUpSeconds);
    StartRoutine(C_ItemThrow(itemSR));
    itemSR->node->SetParent(wheelbarrowT);
    audioSource->clip = throwAC;
    audioSource->Play();
    co_await C_CurvedMove(itemSR->node, posArroy[posIndex], kThrowPull, kThrowSeconds, Easing::Linear);
}

Routine BubbleTriggerGarden::C_ItemThrow(Ref<SpriteRenderer> itemSR) {
    co_await C_ScaleChange(itemSR->node, itemSR->node->LocalScale() / kCarriedScale, kThrowSeconds / 2);
    itemSR->sortingOrder = kLandedOrder;
}
