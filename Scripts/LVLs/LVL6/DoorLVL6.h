#pragma once

#include "Scripts/Game.h"
#include "Scripts/ActionObject/ActiveAreaIcon.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The prison's door. A knock brings the keeper to his window, and for a moment his key is within the bee's reach.
class DoorLVL6 final : public ActionObject {
public:
    Ref<Skeleton> keyKepperSA;
    Ref<Collider> keyBeeTriggerCollider;
    /// The finger that taps on the key while it is within the bee's reach.
    Ref<TapRhythm> tapRhythm;
    /// The bee has gone for the key.
    bool beeAction = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

    void ColliderEnable() { goCollider->SetEnabled(true); }
    /// While the key can be snatched its marker beats fast and a finger taps on it; `counted` lights the pip.
    void InviteTap(bool isInviting, bool counted = false);

private:
    Routine Action();

    Ref<ActiveAreaIcon> keyMarker;
};
