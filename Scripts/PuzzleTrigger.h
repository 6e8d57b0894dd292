#pragma once

#include "Scripts/ActionObject/ActionObjectBee.h"
#include "Scripts/Puzzle.h"

/// Opens a puzzle when the hero reaches it.
class PuzzleTrigger : public ActionObjectBee {
public:
    Ref<Puzzle> puzzle;

    void Describe(Fields& fields) override;
    void StartAction() override;
};
