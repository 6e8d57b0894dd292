#include "Scripts/Game.h"

/// The web with the bee in it. It opens the close-up, as often as it takes.
class BeeWebLVL1 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(puzzle);
    }

    void StartAction() override {
        player->FaceRight();
        puzzle->ActivePuzzle();
    }

private:
    Ref<Puzzle> puzzle;
};
COMPONENT(BeeWebLVL1);
