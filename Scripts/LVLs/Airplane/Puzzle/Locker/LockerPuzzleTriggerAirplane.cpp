/*
 * Walks the hero to one safe, turns him to face it, and opens the shared lock for that safe.
 */
#include "Scripts/LVLs/Airplane/Puzzle/Locker/LockerPuzzleTriggerAirplane.h"

COMPONENT(LockerPuzzleTriggerAirplane);

void LockerPuzzleTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(puzzle, safeIndex, targetPosPont);
}

Routine LockerPuzzleTriggerAirplane::C_Action() {
    co_await player->C_MoveTowards(targetPosPont->Position());
    player->node->SetLocalScale(targetPosPont->LocalScale());
    // WinCheck compares this with `winSafe`, so it must be set before the panel takes clicks.
    puzzle->curentSafe = safeIndex;
    puzzle->ActivePuzzle();
}
