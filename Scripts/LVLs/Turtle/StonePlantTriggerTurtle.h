#pragma once

#include "Scripts/Game.h"

/// The plant on the terrace. The hero shakes its stones into the pond, which brings the frogs up to tea.
class StonePlantTriggerTurtle final : public ActionObjectBee {
public:
    Ref<Skeleton> plantSA;
    /// The stones; each slot's attachment has the slot's name.
    List<std::string> plantSlotList;
    /// The plant's event that wakes the frogs.
    std::string eventName;
    Ref<Skeleton> frogsJumpSA;
    Ref<Node> frogsGO;
    Ref<Node> teaTriggerGO;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    void HandleEvent(const TrackEntry& trackEntry, const std::string& event);
    Routine C_Action();
    Routine C_FrogsAction();
    Routine C_FrogsAnim(Ref<Skeleton> frog);
    Routine C_CameraChangeOffset(Vec2 deltaOffset);

    List<Ref<Skeleton>> frogsSAArray;
    Ref<CameraMovement> cameraMovement;
};
