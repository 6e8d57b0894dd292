#pragma once

#include "Scripts/Game.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The winch that draws the fly machine down against its straps. It needs quick taps, and the hook to hold it there.
class LeverageTriggerMill final : public ActionObjectBee {
public:
    Ref<Skeleton> leverageSA;
    Ref<Node> flyMachineT;
    Ref<Node> gearT;
    Ref<Node> flyMachineTriggerGO;
    Ref<AudioSource> leverageAS;
    /// Shows the taps of the first turn as they are counted.
    Ref<TapRhythm> tapRhythm;
    /// Taps since it was started; 0 while it is idle.
    int activationCount = 0;
    bool isHook = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine C_FirstTurn();
    Routine C_SpringBack(int fromStage);
    /// Sets the machine and the gear off from one stage, counted from the top, to the next.
    void Wind(int fromStage, int toStage, float seconds);

    static Routine C_MoveTowards(Ref<Node> itemT, float startY, float endY, float seconds);
    static Routine C_Rotate(Ref<Node> itemT, float startAngle, float endAngle, float seconds);
    static Routine C_ValumeChange(Ref<AudioSource> audioSource, float endValume, float seconds);
    static Routine C_PitchChange(Ref<AudioSource> audioSource, float endValue, float seconds);

    Ref<ActiveAreaIcon> activeAreaIcon;
    Ref<Collider> actionObjectCollider;
};
