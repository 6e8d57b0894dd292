#pragma once

#include "Scripts/LVLs/Airplane/AirPlaneTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/OldManBubbleTriggerAirplane.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The old man's prize leaf. Quorin hauls at it, and it tears off if the player taps quickly enough meanwhile.
class LeafTriggerAirplane final : public ActionObjectBee {
public:
    Ref<Skeleton> leafSA;
    Ref<Skeleton> leafQuorinSA;
    Ref<Skeleton> oldManSA;
    Ref<AirPlaneTriggerAirplane> airPlaneTrigger;
    Ref<Node> leafDisableTriggersGO;
    Ref<OldManBubbleTriggerAirplane> oldManBubbleTrigger;
    Ref<Skeleton> helpSA;
    /// The taps of this pull, the one that began it included.
    int activationCount = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine C_ActionOldMan();
    void InviteTaps(bool isInviting);
    void HideHelp();

    Ref<ActiveAreaIcon> activeAreaIcon;
    Ref<Collider> actionObjectCollider;
};
