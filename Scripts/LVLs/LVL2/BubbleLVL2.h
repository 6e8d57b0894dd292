#pragma once

#include "Scripts/LVLs/LVL2/PuzzleLVL2.h"

/// The old man dreams of his lock. A look at the dream shows the blocks' order, and forfeits the achievement.
class BubbleLVL2 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override;
    void StartAction() override { StartRoutine(Action()); }

private:
    Routine Action();

    Ref<Skeleton> bubbleSA;
    Ref<PuzzleLVL2> puzzleLVL2;
};
