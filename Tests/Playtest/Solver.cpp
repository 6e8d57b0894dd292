/*
 * Keeps one solver per scene name and plays the active scene by calling its step over and over
 * until a load begins or the time is up. The `SOLVER` macro fills the registry during static
 * initialisation.
 */
#include "Tests/Playtest/Solver.h"

namespace {

constexpr float kLongestScene = 1500;

std::map<std::string, Solver>& Solvers() {
    // Built on first use, so it exists whichever file registers first.
    static std::map<std::string, Solver> byScene;
    return byScene;
}

const Solver& ForActiveScene(Driver& play) {
    const auto found = Solvers().find(Scenes::Active().name);
    if (found == Solvers().end()) play.run.Fail("the scene has no solver");
    return found->second;
}

}  // namespace

bool Solver::Register(const std::string& scene, Solver solver) {
    // A second solver for the same scene is dropped, and the result is false.
    return Solvers().emplace(scene, std::move(solver)).second;
}

bool Solver::Play(Driver& play, float seconds) {
    const Solver& solver = ForActiveScene(play);
    play.run.PlayFor(seconds, [&] {
        const int64_t frame = Time::Frame();
        solver.step(play);
        // A step that played no frame had nothing to do. Without this wait game time would stand
        // still and `PlayFor` would never end.
        if (Time::Frame() == frame) play.Wait(Driver::kReactionSeconds);
    });
    return Scenes::Loading();
}

void Solver::Finish(Driver& play) {
    if (!Play(play, kLongestScene)) play.run.Fail("the solver is stuck");
    play.hands.ReleaseAll();
}

void Solver::CheckAchievements(Driver& play) {
    for (const int achievement : ForActiveScene(play).achievements) {
        if (play.Extras() && !play.Received(achievement))
            play.run.Fail(Concat("achievement ", achievement, " was missed"));
    }
}
