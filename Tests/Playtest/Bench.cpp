#include "Tests/Playtest/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "Engine/Render/Display.h"
#include "Tests/Playtest/Solver.h"

namespace {

constexpr double kSecondsBetweenSamples = 2;
constexpr int kFramesPerSample = 5;

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(List<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<int>(share * (values.Count() - 1))];
}

}  // namespace

void Bench(Settings settings, const std::string& scene) {
    settings.extras = true;
    std::optional<Run> run;
    const double load = Milliseconds([&] {
        run.emplace(settings, scene);
        Display::Draw();
    });

    List<double> logic;
    List<double> fills;
    double busiestFrame = 0;
    int drawCalls = 0;
    double nextSample = 0;
    run->onFrame = [&](Application& application) {
        logic.push_back(application.LogicMilliseconds());
        if (Time::Now() < nextSample) return;
        nextSample = Time::Now() + kSecondsBetweenSamples;
        List<double> draws;
        for (int i = 0; i < kFramesPerSample; ++i) draws.push_back(Milliseconds(Display::Draw));
        busiestFrame = std::max(busiestFrame, Percentile(draws, 0.5) + Percentile(logic, 0.5));
        drawCalls = std::max(drawCalls, Display::DrawCalls());
        fills.push_back(Display::MeasureFillMilliseconds());
    };
    Driver play(*run);
    Solver::Finish(play);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(R"({"scene": "%s", "load_ms": %.0f, "logic_p99_ms": %.3f, "logic_max_ms": %.1f, "frame_ms": %.1f, )"
                R"("fill_ms": %.2f, "draw_calls": %d, "rss_mb": %ld})"
                "\n",
                scene.c_str(), load, Percentile(logic, 0.99), Percentile(logic, 1), busiestFrame,
                Percentile(fills, 0.5), drawCalls, usage.ru_maxrss / 1024);
}
