#pragma once

#include "Scripts/Game.h"

/// Shows how to walk to the first liana, for as long as the hero is not there.
class HelpLVL1 final : public Help {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Puts the hint away for good.
    void EndPhase();

private:
    Ref<Skeleton> Hint() const;
    Routine C_StartPhase();

    Ref<Collider> goCollider;
};
