#pragma once

#include "Scripts/LVLs/CaveInsideCity/PaidActionCaveInsideCity.h"

/// The base of the fair's stalls. While the hero is served, the stall's rig shows him and his own skeleton is off.
class StallCaveInsideCity : public PaidActionCaveInsideCity {
public:
    Ref<Skeleton> shopSA;
    /// Where he stands to be served.
    Ref<Node> targetPosT;

    void Describe(Fields& fields) override;

protected:
    /// A plain stall's: he steps up, is served by "play" and is released.
    virtual Routine C_Action();

    /// Freezes him and walks him to the counter.
    Routine C_StepUp();
    /// Hides him a frame into the animation, and waits for its end.
    Routine C_Serve(TrackEntry serving);
    /// Sets the stall idling and gives the hero back to the player.
    void Release();

private:
    void OnPaid() final { StartRoutine(C_Action()); }
};
