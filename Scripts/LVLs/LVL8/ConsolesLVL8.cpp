#include "Scripts/LVLs/LVL8/FurnacePuzzleLVL8.h"
#include "Scripts/LVLs/LVL8/PCPuzzleLVL8.h"

/// A machine to Quorin's left that opens an overlay. The overlay gives the collider back unless it is won.
class ConsoleLVL8 : public ActionObject {
protected:
    void Open(auto puzzle) {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceLeft();
        puzzle->node->Parent()->SetActive(true);
        puzzle->ActivePuzzle();
    }
};

/// The furnace's controls.
class FurnaceLVL8 final : public ConsoleLVL8 {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(furnacePuzzle);
    }

    void StartAction() override { Open(furnacePuzzle); }

private:
    Ref<FurnacePuzzleLVL8> furnacePuzzle;
};
COMPONENT(FurnaceLVL8);

/// The computer at the back of the cell.
class PCLVL8 final : public ConsoleLVL8 {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(pcPuzzle);
    }

    void StartAction() override { Open(pcPuzzle); }

private:
    Ref<PCPuzzleLVL8> pcPuzzle;
};
COMPONENT(PCLVL8);
