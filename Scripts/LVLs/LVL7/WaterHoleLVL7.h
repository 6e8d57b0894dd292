#pragma once

#include "Scripts/LVLs/LVL7/LadderLVL7.h"

/// The pump's button, the jet that it shoots, and the robot below: a first hit stops it, later ones shake the door's
/// code and a bonus out of it.
class WaterHoleLVL7 final : public InteractionLVL7 {
public:
    /// The values of `state` at which the next jet does something other than start the code afresh.
    enum State { kPatrolling = 0, kStalled = 1, kBonusNext = 6 };
    static constexpr int kCodeLength = 3;
    static constexpr int kFirstShotAchievement = 3;
    /// The jet reaches a robot strictly between these two.
    static constexpr float kJetLeft = 4, kJetRight = 10;

    Ref<Skeleton> quorinWaterHoleSA;
    Ref<Skeleton> botSA;
    Ref<AudioSource> botAS;
    Ref<LadderLVL7> ladderLVL7;
    Ref<Node> bonusT;
    /// The robot's animation for each digit.
    List<std::string> lenAnims;
    /// Played over a digit, to tell which of the three it is.
    List<std::string> placeAnims;
    /// The door's lock writes it.
    List<int> winIndex{0, 0, 0};
    bool isRepaired = false;
    /// Until a jet misses.
    bool isAchievements = true;
    int state = kPatrolling;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    void EndAction() { Release(); }

    Routine C_BrokenAction();
    Routine C_Action();
    Routine C_PressButton();
    Routine C_Soak();
    void ShootAtPatrol();

    Routine C_BotMove();
    Routine C_Off3();
    Routine C_ShowBonus();

    Ref<Node> botT;
    Ref<Button> bonusButton;
    Ref<AchievementsManager> achievementsManager;
    /// The patrol, and later the code.
    RoutineHandle botRoutine;
};
