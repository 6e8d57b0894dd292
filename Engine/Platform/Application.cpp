/*
 * Starts and stops the engine's services and runs its main loop. `Run` paces the frames and
 * measures their time, and `Frame` takes one through input, scene, physics, scripts, layout,
 * drawing and clean-up in a fixed order. Physics moves in steps of constant length, so a frame may
 * hold several steps or none. The settings, the quit request and the frame rate live outside the
 * object, where the static methods reach them.
 */
#include "Engine/Platform/Application.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Textures.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/Lifecycle.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Storage/GameService.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kLargeBlockBytes = 2 << 20;
constexpr int kDefaultFrameRate = 60;
// The display does the exact pacing where it can; sleeping a whole frame as well would miss its beat.
constexpr double kPacingShare = 0.95;

Application::Options settings;
bool quitRequested = false;
int targetFrameRate = kDefaultFrameRate;

void PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) quitRequested = true;
        if (event.type == SDL_WINDOWEVENT) Window::ForgetSize();
        Input::HandleEvent(event);
    }
}

}  // namespace

Application::Application(Options options) {
    // Left to itself, the allocator would keep the memory of a scene's pictures after they are gone.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

    // On Linux this link leads to the running program, so the default folders lie beside it
    // whatever the working directory is.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    if (options.contentFolder.empty()) options.contentFolder = home / "Content";
    if (options.cookedFolder.empty()) options.cookedFolder = home / "cooked";
    settings = std::move(options);
    // These outlive an `Application`, so a later one in the same process would otherwise start
    // with the old quit request.
    quitRequested = false;
    targetFrameRate = kDefaultFrameRate;

    Time::now = Time::delta = 0;
    Time::frame = 0;
    Random::source = RandomSource(settings.seed);
    Content::SetFolders(settings.contentFolder, settings.cookedFolder);
    Window::Open(settings);

    Input::Startup();

    Audio::Startup(settings.headless ? Audio::Output::None : Audio::Output::Device);

    Preferences::Open(settings.preferencesFile);
    GameService::Use(std::make_unique<LocalGameService>());
}

Application::~Application() {
    // Scripts hear of the end while the scene, the preferences and the audio are all still up.
    Lifecycle::BroadcastQuit();
    SceneLoader::Shutdown();
    Scheduler::Clear();

    Preferences::Close();
    Audio::Shutdown();
    Physics::Shutdown();

    Input::Shutdown();

    Textures::Shutdown();
    Window::Close();
}

void Application::Launch(const std::string& sceneName) {
    SceneLoader::Launch(sceneName);
}

void Application::Run() {
    Frame(0, true);
    Log::Info("The first picture is on the screen.");
    // The clock starts after the first frame, so the time that frame took does not reach the
    // second one as a delta.
    for (auto previous = Clock::now(); !quitRequested;) {
        // At 60 frames a second this waits until 0.95 / 60, or about 15.8 ms, after the last frame
        // began. If that moment has passed, it returns at once.
        std::this_thread::sleep_until(previous + Duration(kPacingShare / targetFrameRate));
        const auto now = Clock::now();
        // Stalled time is taken off so that the game does not leap ahead after it. The difference
        // can fall below zero, hence the limit in the next line.
        const double seconds = Duration(now - std::exchange(previous, now)).count() - Textures::TakeStalledSeconds();
        Frame(static_cast<float>(std::max(seconds, 0.0)), true);
    }
}

void Application::Frame(float seconds, bool draw) {
    const auto start = Clock::now();
    // After a long pause the game falls behind the clock instead of catching up with a burst of
    // physics steps.
    Time::delta = std::min(seconds, Time::kMaxDelta);
    Time::now += Time::delta;
    ++Time::frame;

    PollEvents();
    Input::Update();
    EventSystem::Process();

    SceneLoader::Advance();
    Lifecycle::RunPendingStarts();
    StepPhysics();
    Lifecycle::Broadcast(&Component::Update);
    Scheduler::RunDueCalls();
    Skeleton::AdvanceAll();
    Scheduler::Resume(Wait::Phase::Frame);
    Lifecycle::RunPendingStarts();
    Lifecycle::Broadcast(&Component::LateUpdate);
    Canvas::LayOutAll();
    Scheduler::Resume(Wait::Phase::EndOfFrame);

    const auto drawStart = Clock::now();
    if (draw) Display::Draw();
    const auto drawing = Clock::now() - drawStart;

    // Comes after drawing, so that nothing is destroyed between layout and the picture.
    Lifecycle::DestroyDoomed();
    AudioSource::AdvanceAll(Time::delta);
    Preferences::Flush();
    // Leaves out drawing but includes the work after it: a frame of 10 ms with 6 ms of drawing
    // counts as 4.
    logicMilliseconds = Duration(Clock::now() - start - drawing).count() * 1000;
}

void Application::StepPhysics() {
    Time::inPhysicsStep = true;
    // Time left over is carried to the next frame. With a fixed step of 0.02, a total of 0.05 runs
    // two steps and leaves 0.01.
    for (unsimulatedSeconds += Time::delta; unsimulatedSeconds >= Time::kFixedDelta;) {
        unsimulatedSeconds -= Time::kFixedDelta;
        Lifecycle::Broadcast(&Component::FixedUpdate);
        Physics::Step();
        // Routines that wait for the physics step go on after it, so they find the nodes already
        // moved.
        Scheduler::Resume(Wait::Phase::PhysicsStep);
    }
    Time::inPhysicsStep = false;
    // What is left is less than one step, so the fraction stays below 1: 0.01 of 0.02 shows the
    // bodies halfway through their last step.
    Physics::Interpolate(unsimulatedSeconds / Time::kFixedDelta);
}

const Application::Options& Application::Settings() {
    return settings;
}

void Application::Quit() {
    // Only leaves a request: the current frame runs to its end, and `Run` checks before the next
    // one.
    quitRequested = true;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less brings back the default, which also keeps the division in `Run` valid.
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}
