/*
 * Deals each padlock a different shape, then runs the close-up from opening to closing.
 * ActivePuzzle takes the input and fades it in, the locks report their tries through Win or Wrong,
 * and the third win closes it the same way as the close button. StartClosePuzzle tells the two
 * cases apart by the win count: a solved puzzle plays the machine's start-up, an unsolved one
 * enables the trigger again.
 */
#include "Scripts/LVLs/LVL9/LocksPuzzleLVL9.h"
#include "Scripts/Misc/SolvedFlourish.h"

#include <numeric>

#include "Scripts/LVLs/LVL9/LockPuzzleLVL9.h"

COMPONENT(LocksPuzzleLVL9);

namespace {

constexpr int kLockCount = 3;
constexpr int kNoWrongKeyAchievement = 5;

}  // namespace

void LocksPuzzleLVL9::Describe(Fields& fields) {
    FIELDS(locksT, locksSpritesList, triggerCollider, flyCreatureSA, flyMachineSA, keyGO, sitSisterCollider, trueACList,
           falseACList);
    fields.Operation("CloseButtonClick", [this] { CloseButtonClick(); });
}

void LocksPuzzleLVL9::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();

    List<int> shapes;
    shapes.resize(locksSpritesList.size());
    std::iota(shapes.begin(), shapes.end(), 0);
    for (LockPuzzleLVL9* lock : locksT->GetOnEachChild<LockPuzzleLVL9>()) {
        lock->lockIndex = Random::Pick(shapes);
        // A dealt shape leaves the list, so no two locks share one. If 1 is dealt first out of
        // three, 0 and 2 remain. There must be at least as many sprites as locks.
        std::erase(shapes, lock->lockIndex);
        lock->SetImage(locksSpritesList[lock->lockIndex]);
    }
    node->SetActive(false);
}

void LocksPuzzleLVL9::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(Overlay::ShowHide(canvasGroup, true));
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}

void LocksPuzzleLVL9::CloseButtonClick() {
    // Goes off before the fade, so that the button cannot start a second closing meanwhile.
    canvasGroup->interactable = false;
    StartRoutine(StartClosePuzzle());
}

void LocksPuzzleLVL9::Win() {
    PlaySound(trueACList);
    if (++win < kLockCount) return;
    SolvedFlourish::Show(*node);
    CloseButtonClick();
}

void LocksPuzzleLVL9::Wrong() {
    PlaySound(falseACList);
    isAchievements = false;
}

Routine LocksPuzzleLVL9::StartClosePuzzle() {
    co_await Overlay::ShowHide(canvasGroup, false);
    canvasGroup->blocksRaycasts = false;  // it stays on, unseen, through the machine's start-up
    Overlay::ReturnInput();
    Bee::Instance->isFreezed = false;

    if (win >= kLockCount) {
        if (isAchievements) AchievementsManager::Instance->TakeAchievements(kNoWrongKeyAchievement);
        co_await C_Win();
    } else {
        triggerCollider->SetEnabled(true);
    }
    node->SetActive(false);
}

Routine LocksPuzzleLVL9::C_Win() {
    keyGO->SetActive(false);
    co_await flyCreatureSA->Play(0, "key");
    co_await flyMachineSA->Play(0, "fly");
    sitSisterCollider->SetEnabled(true);
}
