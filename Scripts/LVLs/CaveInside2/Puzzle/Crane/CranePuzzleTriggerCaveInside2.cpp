/*
 * Turns the player to face the control post, then switches the crane's overlay on before calling
 * ActivePuzzle, which so starts with its object already active.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"

/// The crane's control post.
class CranePuzzleTriggerCaveInside2 final : public ActionObjectBee {
public:
    Ref<CranePuzzleCaveInside2> cranePuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(cranePuzzle);
    }

    void StartAction() override {
        player->Direction(node->Position().x);
        cranePuzzle->puzzleGO->SetActive(true);
        cranePuzzle->ActivePuzzle();
    }
};

COMPONENT(CranePuzzleTriggerCaveInside2);
