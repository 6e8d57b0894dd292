/*
 * Opens the door's close-up. The node is switched on first, since Start left it inactive and
 * ActivePuzzle starts its fade routine on a component beneath it.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Door/DoorPuzzleCaveInside.h"

/// The screwed-down door, which opens its close-up.
class DoorPuzzleTriggerCaveInside final : public ActionObjectBee {
public:
    Ref<DoorPuzzleCaveInside> doorPuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(doorPuzzle);
    }
    void StartAction() override {
        doorPuzzle->puzzleGO->SetActive(true);
        doorPuzzle->ActivePuzzle();
    }
};
COMPONENT(DoorPuzzleTriggerCaveInside);
