#include "Scripts/Game.h"

/// A place in the swamp that opens an overlay, as often as it is used.
class OverlayTriggerLVL3 : public ActionObject {
public:
    Ref<Node> puzzleGO;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(puzzleGO);
    }

    void Start() override {
        ActionObject::Start();
        puzzle = puzzleGO->GetInChildren<Puzzle>();
    }

protected:
    void Open() {
        puzzleGO->SetActive(true);
        puzzle->ActivePuzzle();
    }

private:
    Ref<Puzzle> puzzle;
};

/// The frog, once the flies are over it.
class FrogPuzzleTriggerLVL3 final : public OverlayTriggerLVL3 {
public:
    void StartAction() override {
        player->FaceRight();
        Open();
    }
};
COMPONENT(FrogPuzzleTriggerLVL3);

/// The bridge's control panel.
class BridgePuzzleTriggerLVL3 final : public OverlayTriggerLVL3 {
public:
    void StartAction() override {
        Log::Info("Action");
        player->FaceLeft();
        Open();
    }
};
COMPONENT(BridgePuzzleTriggerLVL3);
