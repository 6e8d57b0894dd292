/*
 * Opens the linked puzzle when the base class reports that the entrance was paid for.
 */
#include "Scripts/LVLs/CaveInsideCity/PuzzleTriggerCaveInsideCity.h"

COMPONENT(PuzzleTriggerCaveInsideCity);

void PuzzleTriggerCaveInsideCity::Describe(Fields& fields) {
    PaidActionCaveInsideCity::Describe(fields);
    FIELDS(puzzle);
}

void PuzzleTriggerCaveInsideCity::OnPaid() {
    puzzle->ActivePuzzle();
}
