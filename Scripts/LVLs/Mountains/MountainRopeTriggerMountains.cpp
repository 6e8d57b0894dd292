/*
 * Answers a tap on the rope according to stateIndex, which other triggers raise as the stones and
 * the stick are dealt with. The first two states show a bubble, and the last plays the climb. For
 * the climb the hero's skeleton is hidden and his node rides on the rope, then his parent, scale,
 * animations and the bee's speed are set before he is released.
 */
#include "Scripts/LVLs/Mountains/MountainRopeTriggerMountains.h"

#include "Scripts/LVLs/Mountains/HintBubbleMountains.h"

COMPONENT(MountainRopeTriggerMountains);

void MountainRopeTriggerMountains::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(mountainRopeSA, stoneBubbleSA, stickBubbleSA, quorinMountainRopeT, charactersScale);
}

void MountainRopeTriggerMountains::Start() {
    ActionObjectBee::Start();
    // Taken at the start, before the stick gives him other animations, so that the end of the
    // climb can bring these back.
    defIdleAnimNameList = player->idleAnimNameList;
    defMoveAnimNameList = player->moveAnimNameList;
    stoneBubbleSA->node->SetActive(false);
    stickBubbleSA->node->SetActive(false);
}

void MountainRopeTriggerMountains::StartAction() {
    player->Freez();
    switch (stateIndex) {
        case kNeedsStones: StartRoutine(C_ShowBubble(stoneBubbleSA)); break;
        case kNeedsStick: StartRoutine(C_ShowBubble(stickBubbleSA)); break;
        default: StartRoutine(C_Action());
    }
}

Routine MountainRopeTriggerMountains::C_ShowBubble(Ref<Skeleton> bubbleSA) {
    constexpr float kBubbleHeight = 4;
    return C_ShowHintBubble(player, bubbleSA, kBubbleHeight);
}

Routine MountainRopeTriggerMountains::C_Action() {
    constexpr float kBeeClimbSpeed = 20, kBeeEndScale = 0.6f;
    player->Freez();
    co_await player->C_MoveTowards(quorinMountainRopeT->Position());
    co_await EndOfFrame();

    playerSA->node->SetActive(false);
    const float beeSpeed = std::exchange(bee->speed, kBeeClimbSpeed);
    const Ref<Node> playerParent = player->node->Parent();
    player->node->SetParent(quorinMountainRopeT);
    // Runs beside the climb: the bee keeps her size for 5 seconds, then shrinks for 3, so she is
    // done 8 seconds in.
    StartRoutine(C_BeeScale(bee, kBeeEndScale));
    co_await mountainRopeSA->Play(0, "stick");

    player->node->SetParent(playerParent);
    // A negative x faces him right: with a scale of 0.6 this is (-0.6, 0.6).
    const Vec2 facingRight{-charactersScale, charactersScale};
    player->node->SetLocalScale(facingRight);
    bee->node->SetLocalScale(facingRight);
    bee->speed = beeSpeed;
    player->SetAnimation(defIdleAnimNameList, defMoveAnimNameList, true);
    playerSA->node->SetActive(true);
    player->UnFreez();
}

Routine MountainRopeTriggerMountains::C_BeeScale(Ref<Character> character, float endScale) {
    constexpr float kDelaySeconds = 5, kShrinkSeconds = 3;
    co_await Seconds(kDelaySeconds);
    // The lambda holds character by reference, which stays valid because this coroutine's frame
    // lives until the awaited change ends.
    co_await C_ValueChange(
        character->node->LocalScale().y, endScale, kShrinkSeconds, [&](float size) { character->SetSize(size); },
        Easing::Linear);
}
