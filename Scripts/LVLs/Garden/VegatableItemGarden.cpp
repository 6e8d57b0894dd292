/*
 * Walks the hero to the vegetable, moves it into his hand in the middle of the pulling animation
 * and hands it to the gardener's trigger at the end of the walk back.
 */
#include "Scripts/LVLs/Garden/VegatableItemGarden.h"

COMPONENT(VegatableItemGarden);

namespace {

constexpr Vec2 kPullingPlace{1.1f, -0.3f};
constexpr float kStoopSeconds = 1, kIntoHandSeconds = 0.3f;
constexpr int kCarriedOrder = 1;

}  // namespace

void VegatableItemGarden::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(handT, sortingLayerGarden, bubbleTriggerGarden, takeAC, audioSource);
}

void VegatableItemGarden::Start() {
    ActionObject::Start();
    targetPos = node->Position() + kPullingPlace;
    itemT = node->Parent();
    itemSR = itemT->Get<SpriteRenderer>();
}

void VegatableItemGarden::StartAction() {
    goCollider->SetEnabled(false);
    // Closes all the beds, so he carries one vegetable at a time; the gardener opens them again
    // after the throw.
    vegatablesGarden->VegatablesOFF();
    StartRoutine(C_Action());
}

Routine VegatableItemGarden::C_Action() {
    co_await player->C_MoveTowards(targetPos);
    player->FaceLeft();
    const TrackEntry take = player->skeletonAnimation->Play(1, "take_stone");
    co_await Seconds(kStoopSeconds);

    // Not awaited, so the vegetable travels while the rest of the animation plays.
    StartRoutine(C_ItemMoveInHand(itemT, handT, Vec2(0), kIntoHandSeconds));
    audioSource->clip = takeAC;
    audioSource->Play();
    // Off the list, or leaving the ground before the beds would add 22 to its carried order and
    // make it 23.
    sortingLayerGarden->srList.Remove(itemSR);
    itemSR->sortingOrder = kCarriedOrder;
    co_await take;

    co_await player->C_MoveTowards(targetTransform->Position());
    bubbleTriggerGarden->itemT = itemT;
    player->UnFreez();
    node->SetActive(false);
}
