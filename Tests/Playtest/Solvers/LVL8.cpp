/*
 * Solves the furnace and the card pairs when either is open, and otherwise takes the first
 * available step of the errand. Each call presses or uses one thing, and the puzzles' own indexes
 * tell what is still wrong.
 */
#include "Scripts/LVLs/LVL8/FurnacePuzzleLVL8.h"
#include "Scripts/LVLs/LVL8/PCPuzzleLVL8.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// Presses the first of the controls that does not show what is wanted of it.
void PressFirstWrong(Driver& play, const Node& controls, const auto& shown, const auto& wanted) {
    // Shown 1, 0, 2 against wanted 1, 2, 2 differs at place 1, so child 1 is pressed. The wanted
    // list must be at least as long as the shown one, or a surplus control would count as wrong.
    const auto wrong = std::ranges::mismatch(shown, wanted).in1;
    if (wrong != shown.end()) play.Press(controls.Child(static_cast<int>(wrong - shown.begin())));
}

void WorkTheFurnace(Driver& play, const FurnacePuzzleLVL8& furnace) {
    // Below kCodes the state itself selects the row of wanted buttons; from there on the toggles
    // are compared instead.
    if (furnace.state < FurnacePuzzleLVL8::kCodes) {
        PressFirstWrong(play, *furnace.buttonsPanelT, furnace.currentButtonIndex,
                        furnace.winButtonIndex[furnace.state]);
    } else {
        PressFirstWrong(play, *furnace.togglesPanelT->Child(0), furnace.currentToggleIndex, furnace.winToggleIndex);
    }
}

void TurnAMatchingCard(Driver& play, const PCPuzzleLVL8& pairs) {
    for (const auto& card : pairs.puzzleButtonList) {
        // With no card turned, any card fits. The turned card matches its own number too, so
        // finding its twin counts on Press refusing it.
        const bool fits = !pairs.selectPuzzleButton || pairs.selectPuzzleButton->number == card.number;
        if (fits && play.Press(card.button)) return;
    }
}

/// Empty while it is switched off.
Ref<ActionObject> ActionNamed(std::string_view name) {
    const Ref<Node> node = Scenes::FindNode(name);
    return node ? node->Get<ActionObject>() : nullptr;
}

}  // namespace

SOLVER(LVL8, 4) {
    const Ref<FurnacePuzzleLVL8> furnace = Scenes::Find<FurnacePuzzleLVL8>();
    const Ref<PCPuzzleLVL8> pairs = Scenes::Find<PCPuzzleLVL8>();
    if (furnace->node->ActiveInHierarchy()) return WorkTheFurnace(play, *furnace);
    if (pairs->node->ActiveInHierarchy()) return TurnAMatchingCard(play, *pairs);

    // The chain stops at the first success, so the bell and the mole come before the furnace and
    // the computer.
    play.Visit(ActionNamed("RingBell")) || play.Visit(ActionNamed("AskMole")) || play.Use(ActionNamed("UseFurnace")) ||
        play.Use(ActionNamed("UseComputer")) || play.Use(ActionNamed("CallSister")) || play.Use<ElevatorLVL8>();
}
