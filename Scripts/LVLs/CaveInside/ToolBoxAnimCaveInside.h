#pragma once

#include "Scripts/Game.h"

/// Rattles the tool box while the hero walks with it.
class ToolBoxAnimCaveInside final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void Action() { StartRoutine(C_Anim()); }
    void StopAnim() { StopAllRoutines(); }

private:
    Routine C_Anim();

    Ref<Player> player;
    Ref<Skeleton> itemSA;
};
