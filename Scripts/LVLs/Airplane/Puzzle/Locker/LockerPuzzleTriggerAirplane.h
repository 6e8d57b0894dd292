#pragma once

#include "Scripts/LVLs/Airplane/Puzzle/Locker/LockerPuzzleAirplane.h"

/// One of the three safes. It opens the lock that they share.
class LockerPuzzleTriggerAirplane final : public ActionObjectBee {
public:
    Ref<LockerPuzzleAirplane> puzzle;
    int safeIndex = 0;
    /// Its scale is the way that the hero faces there.
    Ref<Node> targetPosPont;

    void Describe(Fields& fields) override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action();
};
