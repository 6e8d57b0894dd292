#pragma once

#include "Scripts/LVLs/CaveInsideCity/PaidActionCaveInsideCity.h"

/// The entrance of an arcade machine.
class PuzzleTriggerCaveInsideCity final : public PaidActionCaveInsideCity {
public:
    Ref<Puzzle> puzzle;

    void Describe(Fields& fields) override;

private:
    void OnPaid() override;
};
