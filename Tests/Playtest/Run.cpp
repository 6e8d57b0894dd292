/*
 * Advances the application frame by frame and after each frame sees to sound, screenshots, errors
 * and the deadline. `PlayFor` sets the deadline and catches the `Interruption` that `Frame` throws
 * because of it. Outside `PlayFor` there is no deadline, so frames run on through a load, which
 * `FinishLoad` relies on. `Fail` throws a different exception, which passes through `PlayFor` to
 * the caller.
 */
#include "Tests/Playtest/Run.h"

#include <cstdio>
#include <iomanip>

#include "Engine/Render/Display.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/Player.h"

namespace {

// Repeated steps and long waits would bury the pictures worth looking at.
constexpr int kShotsPerStep = 2;
constexpr double kLeastShotGap = 0.6;
constexpr double kLongestShotGap = 4;
constexpr float kSecondsPerAnimationShot = 1.5f;

}  // namespace

// `errorsBefore` is declared after `application` and so is read once that is constructed: errors
// logged by the launch count, earlier ones do not.
Run::Run(const Settings& settings, const std::string& scene)
    : settings(settings), application({.version = QUORIN_VERSION, .windowSize = settings.size, .seed = settings.seed}) {
    if (!settings.shots.empty()) std::filesystem::create_directories(settings.shots);
    if (!settings.listen.empty()) recorder = std::make_unique<Recorder>(settings.listen);
    // As if from the saved game of someone who has been everywhere.
    if (settings.cards) Preferences::SetInt(GameManager::openLvlDataName, Scenes::All().Count() - 1);
    application.Launch(scene);
    Frame();
}

void Run::Frame(float seconds) {
    application.Frame(seconds);
    if (recorder) recorder->Hear(Scenes::Active().name, Time::Delta());
    if (onFrame) onFrame(application);
    if (!settings.shots.empty()) TakeDueShots();
    if (Log::ErrorCount() != errorsBefore) Fail("an error was logged");
    // Comes last, so that the frame that is cut off has still been recorded, photographed and
    // checked for errors.
    if (deadline && (Scenes::Loading() || Time::Now() >= *deadline)) throw Interruption();
}

// `play` must get a frame played, or the loop never ends. Calls must not nest, as the inner one
// would clear the deadline of the outer.
void Run::PlayFor(float seconds, const std::function<void()>& play) {
    deadline = Time::Now() + seconds;
    try {
        while (!Scenes::Loading()) play();
    } catch (const Interruption&) {
    }
    deadline.reset();
}

void Run::FinishLoad() {
    constexpr double kLongestLoad = 10;
    for (const double end = Time::Now() + kLongestLoad; GameManager::Instance->IsLoading(); Frame()) {
        if (Time::Now() > end) Fail("the load never ended");
    }
}

void Run::Note(const std::string& step) {
    lastStep = step;
    if (settings.verbose) std::printf("%7.2f  %s\n", Time::Now(), step.c_str());
    // The gap is tested first, so a step noted too soon after another shot does not use up one of
    // its two.
    if (Time::Now() - lastShotTime >= kLeastShotGap && shotsByLabel[step]++ < kShotsPerStep) Shot(step);
}

void Run::Shot(const std::string& label) {
    if (settings.shots.empty()) return;
    // The seventh shot, in LVL2 with the label "in open door", becomes `007-LVL2-in-open-door`.
    std::string name = Concat(std::setw(3), std::setfill('0'), ++shotCount, "-", Scenes::Active().name, "-", label);
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(letter) && letter != '_'; }, '-');
    Display::Capture().SavePng(settings.shots / (name + ".png"));
    lastShotTime = Time::Now();
}

void Run::TakeDueShots() {
    for (const TrackEntry& entry : Skeleton::Awaited()) {
        const int shots = static_cast<int>(std::ceil(entry.Duration() / kSecondsPerAnimationShot));
        // Shots fall in the middle of equal parts: 4 seconds give 3 shots, due at about 0.67, 2
        // and 3.33 seconds.
        const int due =
            std::min(static_cast<int>(InverseLerp(0, entry.Duration(), entry.Time()) * shots + 0.5f), shots);
        // The count is kept for the whole run, so an animation that plays again adds no more
        // shots.
        int& taken = shotsByLabel["in " + entry.Name()];
        if (taken >= due) continue;
        taken = due;
        Shot("in " + entry.Name());
    }
    if (Time::Now() - lastShotTime >= kLongestShotGap) Shot("meanwhile");
}

void Run::Fail(const std::string& problem) {
    Shot("failed");
    std::string state =
        Concat(Scenes::Active().name, ", seed ", settings.seed, ", ", Time::Now(), " s, after '", lastStep, "'");
    if (const Player* hero = Player::Instance) {
        const Vec2 place = hero->node->Position();
        state += Concat(", hero ", hero->isFreezed ? "frozen" : "free", " at ", place.x, " ", place.y);
    }
    throw std::runtime_error(problem + " (" + state + ")");
}
