/*
 * Freezes the hero on a tap, then plays the bubble and frees him, or walks him inside and loads
 * the next scene, depending on isAvailable.
 */
#include "Scripts/LVLs/Cave/ExitTriggerCave.h"

COMPONENT(ExitTriggerCave);

namespace {
constexpr int kOverHeroOrder = 5;
constexpr Vec2 kIntoTheCave{5, 3};
}  // namespace

void ExitTriggerCave::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(bubbleSA, caveSR);
}

void ExitTriggerCave::StartAction() {
    player->Freez();
    StartRoutine(isAvailable ? C_Exit() : C_Action());
}

Routine ExitTriggerCave::C_Action() {
    co_await bubbleSA->Play(0, "play");
    player->UnFreez();
}

Routine ExitTriggerCave::C_Exit() {
    // Has to come before the walk, so that he passes behind the cave's sprite.
    caveSR->sortingOrder = kOverHeroOrder;
    co_await player->C_MoveTowards(targetTransform->Position());
    co_await player->C_MoveTowards(player->node->Position() + kIntoTheCave);
    gameManager->LoadNextScene();
}
