#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Math.h"

/// The engine's life and its frame. There is one at a time.
class Application {
public:
    struct Options {
        std::string title = "";
        std::string version = "";
        Vec2 windowSize{1280, 720};
        uint64_t seed = 1;
        /// No display, sound device or real input device is used, and loading takes a fixed number of frames.
        bool headless = true;
        /// Empty keeps the preferences in memory only.
        std::filesystem::path preferencesFile = {};
        /// Empty means "Content" and "cooked" beside the program.
        std::filesystem::path contentFolder = {};
        std::filesystem::path cookedFolder = {};
    };

    /// Throws `std::runtime_error` when there is no display.
    explicit Application(Options options);
    /// Runs the quit step, destroys everything and saves the preferences.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Creates the kept objects and the first scene: the one named, or the first of the list. Throws `ContentError`.
    void Launch(const std::string& sceneName = "");
    /// Plays frames in real time until it is asked to quit.
    void Run();
    /// Plays one frame of the given length.
    void Frame(float seconds, bool draw = false);

    /// How long the last frame took apart from its drawing.
    double LogicMilliseconds() const { return logicMilliseconds; }

    static const Options& Settings();
    static void Quit();
    /// Paces `Run` where the display does not; 0 or less means 60.
    static void SetTargetFrameRate(int framesPerSecond);

private:
    void StepPhysics();

    float unsimulatedSeconds = 0;
    double logicMilliseconds = 0;
};
