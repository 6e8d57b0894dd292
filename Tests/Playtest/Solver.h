#pragma once

#include "Tests/Playtest/Driver.h"

/// Knows how one scene is played. `step` looks at the scene as it is now and does the next useful thing, or nothing
/// when there is only waiting to do. It may be cut off at any frame and called again after anything at all has
/// happened.
struct Solver {
    void (*step)(Driver& play);
    /// What `--extras` must have earned by the end of the scene.
    List<int> achievements;

    static bool Register(const std::string& scene, Solver solver);

    /// Plays the active scene for at most that long; true when it has begun to load the next.
    static bool Play(Driver& play, float seconds);
    /// Plays the active scene to its end, or fails the run.
    static void Finish(Driver& play);
    static void CheckAchievements(Driver& play);
};

/// `SOLVER(LVL2, 1, 10) { ... }`: the scene, its achievements and bonuses, and the step, whose driver is `play`.
#define SOLVER(Scene, ...)                                                                                         \
    static void Step##Scene(Driver& play);                                                                         \
    [[maybe_unused]] static const bool registered##Scene = Solver::Register(#Scene, {Step##Scene, {__VA_ARGS__}}); \
    static void Step##Scene([[maybe_unused]] Driver& play)
