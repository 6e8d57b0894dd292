/*
 * Shows one more firefly in the lantern for each catch, and on the fourth makes the lantern itself
 * open to a tap, which starts the game of pairs.
 */
#include "Scripts/LVLs/Cave/FireflyPuzzle/LanternFireflysPuzzleTriggerCave.h"

COMPONENT(LanternFireflysPuzzleTriggerCave);

namespace {
constexpr int kFullLantern = 4;
constexpr float kSecondsATurn = 3;
}  // namespace

void LanternFireflysPuzzleTriggerCave::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(puzzleGO, lanternFireflysT, strangeTriggerGO);
}

void LanternFireflysPuzzleTriggerCave::Start() {
    ActionObject::Start();
    for (Node* firefly : lanternFireflysT->Children()) firefly->SetActive(false);
    goCollider->SetEnabled(false);
    fireflyPuzzleCave = puzzleGO->Get<FireflyPuzzleCave>();
}

void LanternFireflysPuzzleTriggerCave::GetFirefly() {
    // The count is raised after it is used: the first catch shows child 0 and the fourth child 3.
    lanternFireflysT->Child(fireflyCount++)->SetActive(true);
    if (fireflyCount < kFullLantern) return;
    strangeTriggerGO->SetActive(false);
    goCollider->SetEnabled(true);
}

void LanternFireflysPuzzleTriggerCave::StartAction() {
    goCollider->SetEnabled(false);
    // The node must be active before ActivePuzzle starts its routine there.
    puzzleGO->SetActive(true);
    fireflyPuzzleCave->ActivePuzzle();
}

Routine LanternFireflysPuzzleTriggerCave::C_RotateLanternFireflys() {
    // A turn ends at 360 degrees, the same pose as 0, so the loop shows no jump.
    const auto turn = [this](float t) { lanternFireflysT->SetLocalAngle(360 * t); };
    while (true) co_await Tween(kSecondsATurn, turn);
}
