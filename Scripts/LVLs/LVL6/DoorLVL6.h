#pragma once

#include "Scripts/Game.h"

/// The prison's door. A knock brings the keeper to his window, and for a moment his key is within the bee's reach.
class DoorLVL6 final : public ActionObject {
public:
    Ref<Skeleton> keyKepperSA;
    Ref<Collider> keyBeeTriggerCollider;
    /// The bee has gone for the key.
    bool beeAction = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

    void ColliderEnable() { goCollider->SetEnabled(true); }

private:
    Routine Action();
};
