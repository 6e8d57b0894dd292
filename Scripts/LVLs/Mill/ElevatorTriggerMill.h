#pragma once

#include "Scripts/Game.h"

/// One stop of the mill's elevator. It takes Quorin to the other.
class ElevatorTriggerMill final : public ActionObjectBee {
public:
    Ref<Node> elevatorT;
    /// The cabin's local y at the end of a ride.
    float endY = 0;
    Ref<AudioSource> elevatorAS;
    AudioClip endAC;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

    Routine C_ElevatorMove(float seconds);

private:
    Routine C_Action();
    /// The pitch goes with the volume, so the motor winds up and runs down.
    static Routine C_ValumeChange(Ref<AudioSource> audioSource, float endValume);

    Ref<Skeleton> elevatorDoorSA;
    float elevatorPosX = 0;
};
