#include "Scripts/Game.h"

/// The door, while it is locked. The overlay opens itself when it is switched on.
class PuzzleTriggerLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(puzzleGO);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        Overlay::TakeInput();
        player->FaceLeft();
        puzzleGO->SetActive(true);
    }

private:
    Ref<Node> puzzleGO;
};
COMPONENT(PuzzleTriggerLVL2);
