#include "Scripts/LVLs/LVL7/DoorPuzzleLVL7.h"

/// The door to the furnace house. It brings up its lock, which gives the zone back if it is closed unsolved.
class ExitDoorLVL7 final : public InteractionLVL7 {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(doorPuzzleLVL7);
    }

    void StartAction() override {
        Engage(Direction::Right);
        doorPuzzleLVL7->node->Parent()->SetActive(true);
        doorPuzzleLVL7->ActivePuzzle();
    }

private:
    Ref<DoorPuzzleLVL7> doorPuzzleLVL7;
};
COMPONENT(ExitDoorLVL7);
