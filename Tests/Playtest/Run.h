#pragma once

#include <map>

#include "Engine/Engine.h"
#include "Tests/Playtest/Recorder.h"
#include "Tests/Playtest/Settings.h"

/// Unwinds a solver, or the monkey, when its time is up or the game has begun to load another scene.
struct Interruption {};

/// One run of the game, played frame by frame. It fails on any logged error, and takes the screenshots.
class Run {
public:
    /// An empty name starts where a player would.
    Run(const Settings& settings, const std::string& scene);

    const Settings settings;
    /// Called after every frame.
    std::function<void(Application&)> onFrame;

    void Frame() { Frame(1 / settings.fps); }
    void Frame(float seconds);

    /// Calls `play` again and again for that long, or until a load begins; it is cut off wherever it is by then.
    void PlayFor(float seconds, const std::function<void()>& play);
    /// Plays on through a load that has begun, until the new scene has faded in.
    void FinishLoad();

    /// Says what the driver is about to do, for `--verbose`, for a failure's message and to name a screenshot.
    void Note(const std::string& step);
    void Shot(const std::string& label);
    [[noreturn]] void Fail(const std::string& problem);

private:
    void TakeDueShots();

    Application application;
    std::unique_ptr<Recorder> recorder;
    const int errorsBefore = Log::ErrorCount();
    std::optional<double> deadline;
    std::string lastStep = "start";

    int shotCount = 0;
    double lastShotTime = 0;
    std::map<std::string, int> shotsByLabel;
};
