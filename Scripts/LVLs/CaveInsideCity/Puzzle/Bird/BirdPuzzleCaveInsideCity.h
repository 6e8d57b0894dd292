#pragma once

#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerPuzzle.h"

/// Clouds, and a pair of organ pipes with a gap between them.
class SectionBirdPuzzleCaveInsideCity final : public RunnerSection {
public:
    Ref<Node> pipesT;

    void Describe(Fields& fields) override;
    void PrepareSection() override;

private:
    static constexpr glm::ivec2 kCloudReach{800, 500};
    static constexpr glm::ivec2 kPipeReach{200, 200};
};

/// The runner in which a falling bird is flapped through the gaps in a row of pipes.
class BirdPuzzleCaveInsideCity final : public RunnerPuzzle {
public:
    /// The upward speed of a flap, in world units a second.
    float jumpForse = 5;
    Ref<Node> birdT;

    BirdPuzzleCaveInsideCity() : RunnerPuzzle({1, 0}, kScorePerSecond) {}

    void Describe(Fields& fields) override;
    Ref<Node> Runner() const override { return birdT; }

private:
    static constexpr float kScorePerSecond = 5;

    void PrepareRunner() override;
    void ResetRunner() override;
    void StartRunner() override;
    void UpdateRunner() override { birdT->SetLocalAngle(birdRB->velocity.y); }
    void Jump() override;
    void StopRunner() override { birdRB->simulated = false; }

    Ref<Rigidbody> birdRB;
    Vec2 defPos{0};
};
