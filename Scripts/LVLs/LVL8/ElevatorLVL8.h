#pragma once

#include "Scripts/LVLs/LVL8/SisterLVL8.h"

/// The cabin that takes Quorin round the three floors and, once his sister is called, both of them out by the roof.
class ElevatorLVL8 final : public ActionObject {
public:
    Ref<SisterLVL8> sister;
    Ref<Node> elevatorT;
    /// Its first three children are the floors, from the bottom; the last child of each is where he stands to ride.
    Ref<Node> nodesT;
    AudioClip buttonAC;
    int floorNumber = 0;
    bool isNextLVL = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

    void DeActivate();
    void NextLVL();

private:
    Routine Action();
    Routine C_NextLVLAction();
    Routine C_PressButton();
    Routine C_AudioAction();
    Routine C_ValumeChange(float endValume, float seconds);

    List<Ref<Node>> nodesList;
    List<Ref<Node>> floorPointsList;
    /// From a floor's point to the cabin that stands there.
    Vec2 offset{0};
    Ref<AudioSource> audioSource;
};
