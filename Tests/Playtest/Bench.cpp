/*
 * Measures one scene's loading, logic and drawing, and prints the figures as a line of JSON. The
 * run starts in the preceding scene, so that the load is timed as a change of scene. A frame
 * callback first collects logic times during loading; it is then replaced by one that also samples
 * drawing while the solver plays the scene to its end. Percentiles are taken from the collected
 * lists.
 */
#include "Tests/Playtest/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "Engine/Render/Display.h"
#include "Tests/Playtest/Solver.h"

namespace {

constexpr double kSecondsBetweenSamples = 0.7;
// Five seconds' worth.
constexpr int kSamplesPerStretch = 7;

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and rounds the index down: of 7 values, 0.5 picks the fourth and 1 the
// largest. The list must not be empty.
double Percentile(List<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<int>(share * (values.Count() - 1))];
}

// Slides a window of 7 samples along the run and keeps the highest median, so a slow stretch
// counts but a single spike does not. With fewer than 7 samples the median of all stands.
double BusiestMedian(const List<double>& frames) {
    double busiest = Percentile(frames, 0.5);
    for (auto first = frames.begin(); frames.end() - first >= kSamplesPerStretch; ++first) {
        busiest = std::max(busiest, Percentile({first, first + kSamplesPerStretch}, 0.5));
    }
    return busiest;
}

/// The scene before this one; itself in a build that leaves scenes out.
std::string Predecessor(const std::string& scene) {
    const Application application({});
    const List<SceneInfo>& scenes = Scenes::All();
    const auto found = std::ranges::find(scenes, scene, &SceneInfo::name);
    if (found == scenes.end() || !QUORIN_WHOLE_GAME) return scene;
    // Adding the count before the remainder makes the first scene's predecessor the last one: with
    // 5 scenes, index 0 gives 4.
    return scenes[(found->buildIndex + scenes.Count() - 1) % scenes.Count()].name;
}

/// Goes to the scene as a level card would, drawn and in real time. Returns how long it was busy with that.
double TimeLoad(Run& run, const std::string& scene) {
    const auto playFrame = [&] {
        run.Frame();
        Display::Draw();
    };
    playFrame();
    if (Scenes::Active().name == scene) return 0;
    GameManager::Instance->LoadScene(std::ranges::find(Scenes::All(), scene, &SceneInfo::name)->buildIndex);
    double busy = 0;
    while (Scenes::Active().name != scene) {
        // Read before the frame, because that frame may finish the load.
        const bool loading = Scenes::LoadProgress() < Scenes::kReadyProgress;
        const double work = Milliseconds(playFrame);
        // At 60 frames a second, 5 ms of work leave about 11.7 ms to sleep; a frame that overruns
        // leaves none.
        const double rest = std::max(1000 / run.settings.fps - work, 0.0);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
        // While loading, whole frames count, sleep included. Once the load is ready, only the work
        // of the frame that switches scenes is added, so a fade in between costs nothing.
        busy += loading ? work + rest : Scenes::Active().name == scene ? work : 0;
    }
    return busy;
}

}  // namespace

void Bench(Settings settings, const std::string& scene) {
    settings.extras = true;
    Run run(settings, Predecessor(scene));
    List<double> logic;
    run.onFrame = [&](Application& application) { logic.push_back(application.LogicMilliseconds()); };
    const double load = TimeLoad(run, scene);
    run.FinishLoad();
    // Takes the longest frame of the load and empties the list, so the figures for play start
    // afresh.
    const double longestLoadFrame = Percentile(std::exchange(logic, {}), 1);

    List<double> fills;
    List<double> draws;
    int drawCalls = 0;
    double nextSample = 0;
    run.onFrame = [&](Application& application) {
        logic.push_back(application.LogicMilliseconds());
        if (Time::Now() < nextSample) return;
        nextSample = Time::Now() + kSecondsBetweenSamples;
        Display::Draw();  // loads any page that real play would have had by now
        draws.push_back(Milliseconds(Display::Draw));
        drawCalls = std::max(drawCalls, Display::DrawCalls());
        // Samples 1, 4, 7 and so on, so there is a fill figure as soon as there is a draw figure.
        if (draws.Count() % 3 == 1) fills.push_back(Display::MeasureFillMilliseconds());
    };
    Driver play(run);
    Solver::Finish(play);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // frame_ms adds the drawing of the busiest stretch to the median logic time. ru_maxrss is the
    // peak of the whole process, in kilobytes on Linux, hence the division.
    std::printf(R"({"scene": "%s", "load_ms": %.0f, "load_logic_ms": %.0f, "logic_p99_ms": %.3f, "frame_ms": %.1f, )"
                R"("fill_ms": %.2f, "draw_calls": %d, "rss_mb": %ld})"
                "\n",
                scene.c_str(), load, longestLoadFrame, Percentile(logic, 0.99),
                BusiestMedian(draws) + Percentile(logic, 0.5), Percentile(fills, 0.5), drawCalls,
                usage.ru_maxrss / 1024);
}
