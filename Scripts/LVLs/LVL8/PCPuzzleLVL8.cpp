/*
 * Deals a shuffled grid of cards and plays a game of pairs on it. The first opening shows all the
 * cards briefly and then turns them back. Each click runs a routine that turns one card;
 * selectPuzzleButton holds it until a second card arrives for Compare. The eighth match leads
 * through C_Win to the same closing path as the close button, where isWin decides what happens
 * next in the level.
 */
#include "Scripts/LVLs/LVL8/PCPuzzleLVL8.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(PCPuzzleLVL8);

namespace {

constexpr int kPairs = 8;
constexpr int kCardColumns = 4;
constexpr float kCardPitch = 150;
constexpr float kRevealInterval = 0.1f;
constexpr float kWinLingerSeconds = 1;

}  // namespace

void PCPuzzleLVL8::Describe(Fields& fields) {
    FIELDS(buttonsT, cardTemplates, winSG, triggerCollider, callSisterGO, closeButton, elevator, buttonACList,
           trueACList, falseACList);
}

void PCPuzzleLVL8::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    closeButton->onClick.Add(this, &PCPuzzleLVL8::CloseButtonClick);
    Deal();
    Overlay::Conceal(canvasGroup);
    node->Parent()->SetActive(false);
}

void PCPuzzleLVL8::Deal() {
    // Eight zeros, then eight ones. Both counts are even and a match takes two of a kind, so no
    // card can be left without a partner.
    List<int> deck(kPairs, 0);
    deck.resize(2 * kPairs, 1);
    Random::Shuffle(deck);
    for (int i = 0; i < deck.Count(); ++i) {
        const Ref<Node> card = cardTemplates[deck[i]]->Clone(buttonsT);
        // Card 6 lies in column 2 of row 1, at (300, -150); rows run downwards.
        card->SetLocalPosition(kCardPitch * Vec2(i % kCardColumns, -(i / kCardColumns)));
        puzzleButtonList.push_back({deck[i], card->GetInChildren<Skeleton>(), card->GetInChildren<Button>()});
        // Captures the index, since an element's address may change while the list still grows.
        // Pointers to cards are taken only after the deal, so nothing may be added later.
        puzzleButtonList.back().button->onClick.Add(this, [this, i] { ButtonClick(i); });
    }
}

void PCPuzzleLVL8::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(std::exchange(isFirst, false) ? FirstShow() : Overlay::C_Show(canvasGroup));
}

Routine PCPuzzleLVL8::FirstShow() {
    co_await Overlay::C_Show(canvasGroup);
    canvasGroup->blocksRaycasts = false;
    // The turns overlap, as only the interval is awaited: sixteen cards take 1.6 seconds each way,
    // and each card is up for about that long.
    for (const bool faceUp : {true, false}) {
        for (const PuzzleButton& card : puzzleButtonList) {
            card.skeletonGraphic->Play(0, faceUp ? "show" : "hide");
            co_await Seconds(kRevealInterval);
        }
    }
    canvasGroup->blocksRaycasts = true;
}

void PCPuzzleLVL8::ButtonClick(int index) {
    PlaySound(buttonACList);
    StartRoutine(C_ButtonClick(&puzzleButtonList[index]));
}

Routine PCPuzzleLVL8::C_ButtonClick(const PuzzleButton* card) {
    // Holds off other clicks while the card turns, or two routines could both work on
    // selectPuzzleButton.
    canvasGroup->blocksRaycasts = false;
    co_await card->skeletonGraphic->Play(0, "show");

    if (const PuzzleButton* selected = std::exchange(selectPuzzleButton, nullptr)) {
        Compare(*selected, *card);
    } else {
        selectPuzzleButton = card;
        // A second click on the waiting card would compare it with itself and count as a match.
        card->button->interactable = false;
    }

    // After the last match the raycasts stay blocked, so nothing can be clicked during the win
    // animation.
    if (winCount < kPairs) {
        canvasGroup->blocksRaycasts = true;
    } else {
        co_await C_Win();
    }
}

void PCPuzzleLVL8::Compare(const PuzzleButton& first, const PuzzleButton& second) {
    const bool alike = first.number == second.number;
    PlaySound(alike ? trueACList : falseACList);
    for (const PuzzleButton* card : {&first, &second}) {
        card->button->interactable = !alike;
        card->skeletonGraphic->Play(0, alike ? "match" : "hide");
    }
    if (alike) {
        ++winCount;
    } else {
        // Nothing sets this back, so a single mismatch rules out the achievement, even after
        // closing and reopening.
        isAchievements = false;
    }
}

Routine PCPuzzleLVL8::C_Win() {
    if (isAchievements) AchievementsManager::Instance->TakeAchievements(kFlawlessAchievement);
    isWin = true;
    SolvedFlourish::Show(*node);
    co_await winSG->Play(0, "show");
    co_await winSG->Play(0, "on");
    co_await Seconds(kWinLingerSeconds);
    CloseButtonClick();
}

void PCPuzzleLVL8::CloseButtonClick() {
    StartRoutine(StartClosePuzzle());
}

Routine PCPuzzleLVL8::StartClosePuzzle() {
    co_await Overlay::C_Hide(canvasGroup);
    if (isWin) {
        callSisterGO->SetActive(true);
        elevator->DeActivate();
    } else {
        // An unsolved puzzle can be opened again, with its matched pairs and waiting card kept.
        triggerCollider->SetEnabled(true);
    }
    ClosePuzzle();
}

void PCPuzzleLVL8::ClosePuzzle() {
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}
