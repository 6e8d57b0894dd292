/*
 * Opens the puzzle's overlay from the bench and turns the bench's collider off meanwhile.
 */
#include "Scripts/LVLs/Garden/VegatablesPuzzleGarden.h"

/// The packing bench, which opens the crate's close-up.
class PuzzleTriggerGarden final : public ActionObject {
public:
    Ref<Node> puzzleGO;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(puzzleGO);
    }
    void Start() override {
        ActionObject::Start();
        vegatablesPuzzle = puzzleGO->GetInChildren<VegatablesPuzzleGarden>();
    }
    void StartAction() override {
        ActionObject::StartAction();
        goCollider->SetEnabled(false);
        player->FaceRight();
        // Comes before ActivePuzzle, which starts the fade-in, because PuzzleGen and C_Close leave
        // the puzzle's node switched off.
        puzzleGO->SetActive(true);
        vegatablesPuzzle->ActivePuzzle();
    }

private:
    Ref<VegatablesPuzzleGarden> vegatablesPuzzle;
};

COMPONENT(PuzzleTriggerGarden);
