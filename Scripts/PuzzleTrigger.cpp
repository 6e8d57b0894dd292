/*
 * Passes the action on to the puzzle, which opens its own overlay.
 */
#include "Scripts/PuzzleTrigger.h"

COMPONENT(PuzzleTrigger);

void PuzzleTrigger::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(puzzle);
}

void PuzzleTrigger::StartAction() {
    puzzle->ActivePuzzle();
}
