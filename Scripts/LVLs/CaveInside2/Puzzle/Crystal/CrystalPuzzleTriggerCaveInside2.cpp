/*
 * Switches the light device's overlay on before calling ActivePuzzle, because that starts the
 * showing routine on a component which sits beneath the overlay's canvas.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"

/// The light device in the hall, which opens its close-up.
class CrystalPuzzleTriggerCaveInside2 final : public ActionObjectBee {
public:
    Ref<CrystalPuzzleCaveInside2> crystalPuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(crystalPuzzle);
    }

    void StartAction() override {
        crystalPuzzle->puzzleGO->SetActive(true);
        crystalPuzzle->ActivePuzzle();
    }
};

COMPONENT(CrystalPuzzleTriggerCaveInside2);
