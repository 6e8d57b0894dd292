/*
 * Runs the playtest named on the command line: listing the scenes, walking one or all of them,
 * benching, or letting the monkey loose. Walks share a single process, while bench and monkey runs
 * over all scenes fork one for each scene. Failures travel as exceptions up to Passes, which
 * prints them and turns them into the exit status.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Engine/Render/Display.h"
#include "Tests/Playtest/Bench.h"
#include "Tests/Playtest/Monkey.h"
#include "Tests/Playtest/Solver.h"

namespace {

List<SceneInfo> SceneList() {
    // The scene list is read while this application lives, and a copy of it is returned.
    const Application application({});
    return Scenes::All();
}

void FinishScene(Driver& play) {
    const double start = Time::Now();
    Solver::Finish(play);
    Solver::CheckAchievements(play);
    std::printf("%s: finished in %.0f s\n", Scenes::Active().name.c_str(), Time::Now() - start);
}

void Walk(const Settings& settings, const std::string& scene) {
    Run run(settings, scene);
    Driver play(run);
    FinishScene(play);
}

long ResidentMegabytes() {
    long pages = 0;
    // The first number is the total size and the second the resident pages; reading twice into the
    // same variable keeps the second. An unreadable file leaves 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // The product is taken before the shift: 51200 pages of 4096 bytes give 200.
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

void WalkOneLap(Driver& play) {
    const List<SceneInfo>& scenes = Scenes::All();
    // The count starts at 1 because it names the scene to come. With five scenes, next = 5 wraps
    // to index 0, so the last scene must lead back to the first.
    for (int next = 1; next <= scenes.Count(); ++next) {
        FinishScene(play);
        play.run.FinishLoad();
        play.ForgetScene();
        const std::string& expected = scenes[next % scenes.Count()].name;
        if (Scenes::Active().name != expected) play.run.Fail("expected to be in " + expected);
    }
}

void WalkWholeGame(const Settings& settings) {
    constexpr int kFramesPerPicture = 200;
    Run run(settings, "");
    // Laps are for finding leaks, and most memory is pictures.
    run.onFrame = [&](Application&) {
        // A single lap draws nothing here; longer runs draw one frame in 200.
        if (settings.laps > 1 && Time::Frame() % kFramesPerPicture == 0) Display::Draw();
    };
    Driver play(run);
    for (int lap = 1; lap <= settings.laps; ++lap) {
        WalkOneLap(play);
        const std::string stored = Preferences::GetString(AchievementsManager::achievementsDataName, "");
        std::printf("lap %d: achievements %s, %ld MB in use\n", lap, stored.c_str(), ResidentMegabytes());
    }
}

// A scene that ends before the time is up is played again, so that short ones get their share.
void Romp(Settings settings, const std::string& scene) {
    constexpr uint64_t kSeedStride = 1000003;
    // The seed moves on with each round, so a scene that is played again does not get the same
    // taps. The settings are taken by value for this.
    for (double left = settings.seconds; left > 0; settings.seed += kSeedStride) {
        Run run(settings, scene);
        Driver play(run);
        Monkey monkey(play, settings.seed);
        monkey.Romp(static_cast<float>(left));
        // Counts on the clock starting at zero with each Run, so that only this round's time is
        // taken off.
        left -= Time::Now();
        if (settings.cards) {
            // A card can be used only while no load is under way; either way the load is finished
            // before the old scene is forgotten.
            if (!Scenes::Loading()) monkey.LeaveByCard();
            run.FinishLoad();
            play.ForgetScene();
        }
        if (!Scenes::Loading()) play.Recover();
        // After the romp the scene must still be solvable, or this round fails.
        Solver::Finish(play);
    }
    std::printf("%s: survived the monkey\n", scene.c_str());
}

bool Passes(const std::function<void()>& test) {
    try {
        test();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
}

/// In a process of its own, so that one scene's memory or crash says nothing about the next.
bool PassesApart(const std::function<void()>& test) {
    // Output still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    // The child ends here and does not return into the caller's loop over the scenes.
    if (child == 0) std::exit(Passes(test) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a process");
    if (WIFSIGNALED(status)) std::fprintf(stderr, "crashed with signal %d\n", WTERMSIG(status));
    // The status is 0 only for a normal exit with code 0, so a failed test and a crash both give
    // false.
    return status == 0;
}

void Execute(const Settings& settings) {
    // Whatever is not "bench", "list" or "walk" ends up as a romp.
    const auto command = settings.command == "bench" ? Bench : Romp;
    if (settings.command == "list") {
        for (const SceneInfo& scene : SceneList()) std::printf("%d %s\n", scene.buildIndex, scene.name.c_str());
    } else if (settings.command == "walk") {
        settings.scene == "all" ? WalkWholeGame(settings) : Walk(settings, settings.scene);
    } else if (settings.scene != "all") {
        command(settings, settings.scene);
    } else {
        // Every scene gets its run before the failures are thrown together, for example "failed:
        // LVL2 LVL7".
        std::string failed;
        for (const SceneInfo& scene : SceneList()) {
            if (!PassesApart([&] { command(settings, scene.name); })) failed += " " + scene.name;
        }
        if (!failed.empty()) throw std::runtime_error("failed:" + failed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Parsing happens inside Passes, so an exception from bad arguments is also printed and gives
    // a failing status.
    return Passes([&] { Execute(Settings::Parse({argv + 1, argv + argc})); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
