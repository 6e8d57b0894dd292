/*
 * Draws the door's code, rolls a wheel for each tap and compares the wheels with the code after
 * each roll. A tap turns the panel's raycasts off, and WinCheck turns them on again or closes the
 * lock, so one wheel moves at a time. StartClosePuzzle then reads win to choose which zone to
 * open.
 */
#include "Scripts/LVLs/LVL7/DoorPuzzleLVL7.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(DoorPuzzleLVL7);

namespace {
constexpr float kRollSeconds = 0.5f;
}  // namespace

void DoorPuzzleLVL7::Describe(Fields& fields) {
    FIELDS(buttonsT, scrollbarList, contentRT, lenSpriteList, canvasGroup, closeButton, buttonACList);
    FIELDS(waterHoleLVL7, exitDoorSA, triggerCollider, exitTriggerCollider);
}

void DoorPuzzleLVL7::Start() {
    for (int k = 0; k < buttonsT->ChildCount(); ++k) {
        buttonsT->Child(k)->Get<Button>()->onClick.Add(this, [this, k] { BottonClic(k); });
    }
    closeButton->onClick.Add(this, &DoorPuzzleLVL7::CloseButtonClick);

    List<int> digits{0, 1, 2, 3, 4, 5};
    while (winIndex.Count() < WaterHoleLVL7::kCodeLength) {
        winIndex.push_back(Random::Pick(digits));
        // A drawn digit leaves the pool, so no digit comes twice in the code.
        std::erase(digits, winIndex.back());
    }
    // The robot's display reads the code from there.
    waterHoleLVL7->winIndex = winIndex;

    exitTriggerCollider->SetEnabled(false);
    node->Parent()->SetActive(false);
}

void DoorPuzzleLVL7::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(Overlay::ShowHide(canvasGroup, true));
    canvasGroup->blocksRaycasts = true;
}

void DoorPuzzleLVL7::BottonClic(int index) {
    PlaySound(buttonACList);
    canvasGroup->blocksRaycasts = false;
    // Moves on before the roll, so Move and WinCheck already see the new digit.
    currentIndex[index] = After(currentIndex[index]);
    StartRoutine(Move(index));
}

void DoorPuzzleLVL7::CloseButtonClick() {
    canvasGroup->blocksRaycasts = false;
    StartRoutine(StartClosePuzzle());
}

void DoorPuzzleLVL7::ClosePuzzle() {
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}

void DoorPuzzleLVL7::WinCheck() {
    win = currentIndex == winIndex;
    if (win) {
        SolvedFlourish::Show(*node);
        CloseButtonClick();
    } else {
        canvasGroup->blocksRaycasts = true;
    }
}

Routine DoorPuzzleLVL7::Move(int index) {
    const Ref<Scrollbar> scrollbar = scrollbarList[index];
    co_await C_ValueChange(1.0f, 0, kRollSeconds, [&](float value) { scrollbar->SetValue(value); });

    const Ref<Node> rolledOut = contentRT[index]->Child(0);
    // The strip gets by with two pictures. On a step from 0 to 1, the picture of 0 goes behind
    // that of 1 and becomes 2; the scrollbar then jumps back to its start with 1 still in view.
    rolledOut->SetAsLastSibling();
    rolledOut->Get<Image>()->sprite = lenSpriteList[After(currentIndex[index])];
    scrollbar->SetValue(1);
    WinCheck();
}

Routine DoorPuzzleLVL7::StartClosePuzzle() {
    co_await Overlay::ShowHide(canvasGroup, false);
    if (win) {
        co_await exitDoorSA->Play(0, "open");
        exitTriggerCollider->SetEnabled(true);
    } else {
        triggerCollider->SetEnabled(true);
    }
    // Comes after the door's animation, so input stays taken until the door is open.
    ClosePuzzle();
}
