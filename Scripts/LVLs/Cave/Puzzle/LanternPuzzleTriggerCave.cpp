/*
 * Plays the lantern being set down on the bench, then opens the puzzle over it. Start switches off
 * both the table skeleton and the trigger's own node, so the bench stays out of use until that
 * node is activated.
 */
#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"

/// The workbench. It can be used from when Quorin has the broken lantern until he has mended it.
class LanternPuzzleTriggerCave final : public ActionObject {
public:
    Ref<Node> puzzleGO;
    Ref<Skeleton> quorinRapairTableSA;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(puzzleGO, quorinRapairTableSA);
    }

    void Start() override {
        ActionObject::Start();
        lanternPuzzle = puzzleGO->GetInChildren<LanternPuzzleCave>();
        quorinRapairTableSA->node->SetActive(false);
        node->SetActive(false);
    }

    void StartAction() override {
        player->FaceRight();
        StartRoutine(C_Action());
    }

private:
    Routine C_Action() {
        player->Freez(true);
        quorinRapairTableSA->node->SetActive(true);
        co_await quorinRapairTableSA->Play(0, "place_lantern");
        // The puzzle's node goes active after the placing animation has ended and before the
        // puzzle is told to open.
        puzzleGO->SetActive(true);
        lanternPuzzle->ActivePuzzle();
    }

    Ref<LanternPuzzleCave> lanternPuzzle;
};

COMPONENT(LanternPuzzleTriggerCave);
