/*
 * Fills in the runner hooks for a sideways run: the constructor passes direction and scoring to
 * the base, the walk animation follows start and stop, and a hop's handle is kept in the base's
 * jumpCoroutine.
 */
#pragma once

#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerPuzzle.h"

/// Clouds, and mushrooms to either side of the middle.
class SectionDuckPuzzleCaveInsideCity final : public RunnerSection {
public:
    // Its children are gathered once, in Awake; mushrooms added later would be neither shown nor
    // placed.
    Ref<Node> mushrromsT;

    void Describe(Fields& fields) override;
    void Awake() override;
    void PrepareSection() override;

private:
    static constexpr glm::ivec2 kCloudReach{500, 200};
    static constexpr int kNearestMushroom = 200;
    // Exclusive, as the upper end of an integer range, so the farthest distance drawn is 299.
    static constexpr int kFarthestMushroom = 300;

    List<Ref<Node>> mushrromTList;
};

/// The runner in which a duck hops over mushrooms.
class DuckPuzzleCaveInsideCity final : public RunnerPuzzle {
public:
    /// It walks at its parent's origin.
    Ref<Node> duckT;

    DuckPuzzleCaveInsideCity() : RunnerPuzzle({1, 0}, kScorePerSecond) {}

    void Describe(Fields& fields) override;
    Ref<Node> Runner() const override { return duckT; }

private:
    static constexpr float kScorePerSecond = 10;
    static constexpr float kJumpHeight = 300;
    // Serves the rise and the fall alike: at a pace of 1 a hop takes 0.5 + 0.1 + 0.5 = 1.1 s.
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kHoverSeconds = 0.1f;

    void PrepareRunner() override;
    void ResetRunner() override;
    void StartRunner() override { duckSG->Loop(0, "walk"); }
    void Jump() override { jumpCoroutine = StartRoutine(C_Jump()); }
    void StopRunner() override { duckSG->Play(0, "idle"); }

    Routine C_Jump();
    Routine C_DuckMove(float endPos, Easing::FunctionType functionType);

    Ref<Skeleton> duckSG;
};
