#pragma once

#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerPuzzle.h"

/// Clouds, and mostly a row of thorns on one of the two walls.
class SectionClimbPuzzleCaveInsideCity final : public RunnerSection {
public:
    /// Half a turn takes it to the other wall.
    Ref<Node> thornsT;

    void Describe(Fields& fields) override;
    void Awake() override;
    void PrepareSection() override;
    void PrepareFirstSection() override;

private:
    static constexpr glm::ivec2 kCloudReach{500, 800};
    static constexpr float kRowChance = 0.8f;
    static constexpr float kThornChance = 0.7f;

    void PrepareCloud() { ScatterClouds(kCloudReach); }

    List<Ref<Node>> thornGOList;
};

/// The runner in which a climber leaps from wall to wall of a shaft, away from the thorns.
class ClimbPuzzleCaveInsideCity final : public RunnerPuzzle {
public:
    Ref<Node> personeT;

    ClimbPuzzleCaveInsideCity() : RunnerPuzzle({0, 1}, kScorePerSecond) {}

    void Describe(Fields& fields) override;
    Ref<Node> Runner() const override { return personeT; }

private:
    static constexpr float kScorePerSecond = 5;
    static constexpr float kLeapSeconds = 1;

    void PrepareRunner() override;
    void ResetRunner() override;
    void StartRunner() override { personeSG->Loop(0, "play"); }
    void Jump() override { jumpCoroutine = StartRoutine(C_Move()); }
    void StopRunner() override { personeSG->Play(0, "idle"); }

    Routine C_Move();
    /// 1 is the wall that he is drawn on, and -1 the other.
    void Place(float side);

    Ref<Skeleton> personeSG;
    Vec2 defPos{0};
};
