#pragma once

#include "Scripts/Game.h"

/// Four bells and a fifth that knows their melody. Ringing it wakes the lake golem, who brings up the crystal.
/// Its direct children are the bells' zones, in order, and then the help bell's.
class MagicBellsPuzzleCaveInside2 final : public Component {
public:
    static constexpr int kBells = 4;

    Ref<Node> gameMagicBellsT, crystalT;
    Ref<Skeleton> lakeGolemSA;
    Ref<AudioSource> audioSource;
    AudioClip helpAC;

    /// The melody and the bells rung so far, both with the last note first.
    List<int> winIndexList{0, 1, 2, 3};
    List<int> currentIndexList{0, 0, 0, 0};
    List<Ref<Collider>> triggerColliderList;

    void Describe(Fields& fields) override;
    void Start() override;

    void MagicBellActive(int index);
    void HelpActive();

private:
    void CheckWin();
    void Win();
    void BeeWait();
    void SetZonesEnabled(bool value);
    Routine C_HelpActive();
    Routine C_BeeWait();
    Routine C_GolemAnim();
    Routine C_CristalScale();

    Ref<Bee> bee;
    Ref<Player> player;
    Ref<Node> defBeeTargetT;
    List<Ref<Skeleton>> gameMagicBellSAList;
    RoutineHandle beeWaitCoroutine;
};
