/*
 * Picks the stranger's answer from the win flags of the two puzzles, or shows the figure puzzle if
 * neither is won.
 */
#include "Scripts/LVLs/Cave/FigurePuzzleCave.h"
#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"

/// Talks to the stranger, who first asks his riddle and afterwards tells what the lantern lacks.
class StrangeTriggerCave final : public ActionObject {
public:
    Ref<Skeleton> strangerBubbleSA;
    Ref<FigurePuzzleCave> figurePuzzleCave;
    Ref<LanternPuzzleCave> lanternPuzzleCave;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(strangerBubbleSA, figurePuzzleCave, lanternPuzzleCave);
    }

    void StartAction() override {
        player->Freez();
        player->FaceRight();
        // This flag is tested first, so once both puzzles are won the "fireflies" bubble takes the
        // place of "broken".
        if (lanternPuzzleCave->isWin) {
            StartRoutine(C_Action("fireflies"));
        } else if (figurePuzzleCave->isWin) {
            StartRoutine(C_Action("broken"));
        } else {
            figurePuzzleCave->Show();
        }
    }

private:
    Routine C_Action(std::string animName) {
        // The hero may walk on while the bubble plays; the disabled collider keeps a second bubble
        // from starting meanwhile.
        player->UnFreez();
        goCollider->SetEnabled(false);
        co_await strangerBubbleSA->Play(0, animName);
        goCollider->SetEnabled(true);
    }
};

COMPONENT(StrangeTriggerCave);
