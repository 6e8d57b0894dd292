#pragma once

#include "Scripts/Game.h"

/// The water button that raises and lowers the door to the airfield.
class DoorTriggerAirplane final : public ActionObjectBee {
public:
    Ref<Node> targetPosT;
    Ref<Skeleton> doorSA;
    Ref<Skeleton> owlSA;
    /// The way out; on while the door is open.
    Ref<Node> nodeGO;
    /// The near side of the doorway, which the hero passes behind.
    List<Ref<SpriteRenderer>> srArray;
    Ref<AudioSource> ambientAS;
    /// The drop that runs to the button as he comes up to the shut door; it has nothing to say while the door is open.
    Ref<Node> beckonGO;
    bool isOpen = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action();
    Routine C_ActionOwl();
    void SortDoorway(int firstOrder);

    bool isFrst = true;
};
