#pragma once

#include "Scripts/Game.h"

/// The owl's door. Once the turtle has asked for glasses, a knock makes the owl throw down a pair of frames.
class TreeHoleTriggerTurtle final : public ActionObjectBee {
public:
    Ref<Skeleton> owlSA;
    /// The owl's event at which the frames fall.
    std::string eventName;
    /// Holds the pieces, which move two levels up as they fall.
    Ref<Node> glassesFramesT;
    Ref<Node> glassesPuzzleTriggerGO;
    bool isGlasses = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override { StartRoutine(isGlasses ? C_GlassesAction() : C_Action()); }

private:
    void HandleEvent(const TrackEntry& trackEntry, const std::string& event);
    Routine C_Action();
    Routine C_GlassesAction();
    Routine C_Knock(const char* answer);
    Routine C_GlassCrush();

    List<Ref<Skeleton>> glassSAArray;
    Ref<SortingGroup> glassesSG;
};
