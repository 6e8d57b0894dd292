/*
 * Clears the puzzle's achievement flag as the dream begins, not when it ends, and keeps the
 * collider off while it plays.
 */
#include "Scripts/LVLs/LVL2/BubbleLVL2.h"

COMPONENT(BubbleLVL2);

void BubbleLVL2::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(bubbleSA, puzzleLVL2);
}

Routine BubbleLVL2::Action() {
    goCollider->SetEnabled(false);
    puzzleLVL2->isAchievements = false;
    player->FaceRight();
    co_await bubbleSA->Play(0, "play");
    goCollider->SetEnabled(true);
}
