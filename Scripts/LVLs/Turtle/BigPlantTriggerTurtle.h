#pragma once

#include "Scripts/Game.h"

/// The great lotus, which blooms whenever it is tapped. The hero stays free meanwhile.
class BigPlantTriggerTurtle final : public ActionObjectBee {
public:
    Ref<Skeleton> plantSA;
    /// What only its animation shows.
    List<std::string> plantSlotList;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action();
};
