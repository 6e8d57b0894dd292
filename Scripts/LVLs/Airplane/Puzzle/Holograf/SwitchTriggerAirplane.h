#pragma once

#include "Scripts/Game.h"

/// The projector's switch. It works only with power, and keeps its position without.
class SwitchTriggerAirplane final : public ActionObjectBee {
public:
    Ref<Node> targetPosT;
    Ref<Skeleton> holografSA;
    Ref<Node> holografPuzzleTriggerGO;
    Ref<SpriteRenderer> buttonSR;
    /// Off, then on.
    List<Sprite> buttonSpriteArray;
    bool isON = false;
    bool isPower = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override { StartRoutine(C_Action()); }

    /// A change replaces one that is still under way.
    void SetPower(bool hasPower);

private:
    Routine C_Action();
    Routine C_SetPower(bool hasPower);
    Routine C_ChangeSwitch(bool on);
    Routine C_HolografON();
    Routine C_HolografOFF();

    Ref<CanvasGroup> hologramCG;
    RoutineHandle powerChange;
};
