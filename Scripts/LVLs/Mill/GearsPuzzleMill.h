#pragma once

#include "Scripts/LVLs/Mill/ElevatorTriggerMill.h"
#include "Scripts/LVLs/Mill/GearGearsPuzzleMill.h"

/// The gear train that drives the elevator. It is won when every gear turns, the lost one included.
class GearsPuzzleMill final : public Puzzle {
public:
    Ref<Node> gearTemplate, bodyTemplate, toothTemplate, holderTemplate;
    /// The layers of the loose gears, of those on the board and of the holders. They share one frame.
    Ref<Node> gearsT, boardGearsT, holdersT;
    /// For authors only: a new puzzle would lose a gear that has been found.
    Ref<Button> GearGenerateButton;
    /// Teeth for each unit of a body's scale.
    float radiusFactor = 4;
    float bodyRadiusFactor = 1;
    /// Of the driving gear, in degrees a second.
    float speed = 20;
    Ref<Node> lostGearItemGO, lostGearItemTriggerGO;
    Ref<Skeleton> doorSA;
    Ref<Node> doorQuorinHandT;
    Ref<Node> puzzleTriggerGO;
    Ref<ElevatorTriggerMill> topElevatorTrigger;
    Ref<Node> bottomEvatorTriggerGO;
    AudioClip winAC;
    /// A light on the place where the gear in hand would land if it were let go now.
    Ref<Node> landingT;

    /// In the chain's order, from the driving gear.
    List<Ref<GearGearsPuzzleMill>> gearList;
    /// The chain's own, in its order; then the decoys.
    List<Ref<Node>> holderList;
    Ref<GearGearsPuzzleMill> mainGear;
    Ref<Node> lostGearGO;
    bool isFindGear = false;
    bool isWin = false;

    void Describe(Fields& fields) override;

    void SequenceGear();
    /// False when the gear has already turned in this frame.
    bool CountAsTurned(const GearGearsPuzzleMill* gear);
    void ShowLanding(Vec2 localPosition);
    void HideLanding();

private:
    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    Routine C_Show() override;
    Routine C_Hide() override;

    float RadiusOf(int cogCount) const;
    Ref<GearGearsPuzzleMill> GearGenerate(int cogCount);
    void GearPrepare(GearGearsPuzzleMill& gear);
    void HolderGenerate(Vec2 localPosition);
    void HoldersGenerate();

    Routine C_Action();
    void Win();
    Routine C_Win();

    List<const GearGearsPuzzleMill*> rotatedGears;
    bool isFirst = true;
    int sequenceGearCounter = 0;
    RoutineHandle turning;
};
