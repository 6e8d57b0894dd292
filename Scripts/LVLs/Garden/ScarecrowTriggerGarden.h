#pragma once

#include "Scripts/LVLs/Garden/BubbleTriggerGarden.h"
#include "Scripts/LVLs/Garden/CrowsGarden.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The scarecrow. One tap shakes it; three more while the shake builds up drive the crows away and open the beds.
class ScarecrowTriggerGarden final : public ActionObject {
public:
    Ref<Skeleton> scarecrowSA;
    Ref<CrowsGarden> crowsGarden;
    Ref<BubbleTriggerGarden> bubbleTrigger;
    Ref<Node> secondNodeMoveZoneGO;
    Ref<VegatablesGarden> vegatablesGarden;
    AudioClip ambientAC;
    Ref<AudioSource> ambientAS;
    /// Shows the taps of a shake as they are counted.
    Ref<TapRhythm> tapRhythm;

    RoutineHandle shake;
    int activationCount = 0;
    bool isLongShake = false;
    bool isDriveAwayCrow = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override { ForgetShake(); }
    void StartAction() override;

private:
    void OnAnimationEvent(const TrackEntry& entry, const std::string& name);
    void DriveAwayCrow();
    void ForgetShake();
    /// The starting tap, those counted, and the one that makes the shake long.
    void ShowTaps();
    Routine C_Action();
};
