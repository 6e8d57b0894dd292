/*
 * Freezes the hero and then takes one of two ways, chosen by the isAngry flag that the puzzle sets
 * on its first ride. If it opens the puzzle, the routine ends with him still frozen, and the
 * puzzle calls Overlay::ReturnInput when it closes.
 */
#include "Scripts/LVLs/LVL4/ElevatorPuzzleLVL4.h"

/// The lift's control box. It opens the close-up, unless the pig on its roof is angry.
class ElevatorPuzzleTrigger final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(puzzleGO, flyPigSA);
    }

    void Start() override {
        ActionObjectBee::Start();
        elevatorPuzzleLVL4 = puzzleGO->GetInChildren<ElevatorPuzzleLVL4>();
    }

    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action() {
        player->Freez();
        player->FaceLeft();
        if (!elevatorPuzzleLVL4->isAngry) {
            puzzleGO->SetActive(true);
            elevatorPuzzleLVL4->ActivePuzzle();
            co_return;
        }

        flyPigSA->Play(0, "angry");
        flyPigSA->Queue(0, "wake_up_idle", /*looping=*/true);
        // Control comes back when the hero's own fright ends, however long the pig's animation
        // takes.
        co_await playerSA->Play(1, "levels/lvl_wall_scary_bush_creature");
        player->UnFreez();
    }

    Ref<Node> puzzleGO;
    Ref<Skeleton> flyPigSA;
    Ref<ElevatorPuzzleLVL4> elevatorPuzzleLVL4;
};
COMPONENT(ElevatorPuzzleTrigger);
