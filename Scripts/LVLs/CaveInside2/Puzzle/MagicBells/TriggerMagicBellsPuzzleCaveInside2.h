#pragma once

#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/MagicBellsPuzzleCaveInside2.h"

/// A bell that the bee is sent to. She rings it and stays beside it.
class BellTriggerCaveInside2 : public ActionObjectBee {
public:
    void Start() override;
    void StartAction() override { StartRoutine(Action()); }

protected:
    virtual void Ring() = 0;

    Ref<MagicBellsPuzzleCaveInside2> magicBellsPuzzle;

private:
    Routine Action();
};

/// One of the four bells of the melody.
class TriggerMagicBellsPuzzleCaveInside2 final : public BellTriggerCaveInside2 {
public:
    /// The puzzle numbers its bells.
    int index = 0;

private:
    void Ring() override { magicBellsPuzzle->MagicBellActive(index); }
};

/// The bell that plays the melody.
class HelpTriggerMagicBellsPuzzleCaveInside2 final : public BellTriggerCaveInside2 {
    void Ring() override { magicBellsPuzzle->HelpActive(); }
};
