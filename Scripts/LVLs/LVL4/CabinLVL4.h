#pragma once

#include "Scripts/LVLs/LVL4/ElevatorPuzzleLVL4.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The raised cabin: a tap puts the hero in and the next lets him out. His weight shakes the tree that it hangs from,
/// and two shakes in a row bring the caterpillar's apple down to the pig.
class CabinLVL4 final : public ActionObjectBee {
public:
    enum class Caterpillar { Hidden, Shown, Done };

    bool inside = false;
    Caterpillar state = Caterpillar::Hidden;
    /// While the caterpillar peeps out, a finger taps on the cabin, and his thought ticks off his hop out and his hop
    /// back in while its time runs out.
    Ref<TapRhythm> tapRhythm;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    void ShakeTree();

    Routine C_InsideAction();
    Routine C_OutsideAction();
    Routine C_Wobble();
    Routine C_CaterpilarTimer();
    /// While he sits in the cabin after the owl's advice and the control box is not set for the ride down, the box
    /// points at what it lacks, as its panel does: its light while the knobs are off their marks, else its dial, to be
    /// turned.
    Routine C_PointAtBox();
    void StopPointing();

    Ref<Skeleton> cabinSA;
    Ref<Skeleton> caterpilarSA;
    Ref<Skeleton> owlSA;
    Ref<Skeleton> flyPigSA;
    Ref<ElevatorPuzzleLVL4> elevatorPuzzleLVL4;
    Ref<Collider> elevatorBeeCollider;
    Ref<ActiveAreaIcon> marker;
    /// The owl's part in the calming, which ends with his advice.
    TrackEntry owlAdvice;
    RoutineHandle pointing;
    Ref<Node> pointedT;
};
