/*
 * Plays the departure, gives the achievement if it is still due, and then loops the flight behind
 * the closing picture. Only then can the button be pressed, and 7 seconds later a hint appears
 * over it.
 */
#include "Scripts/LVLs/Outro/CutsceneO.h"

#include "Scripts/Misc/Help/PressHint.h"

COMPONENT(CutsceneO);

namespace {
constexpr int kTitleScene = 0;
constexpr float kUndisturbedSeconds = 7;
constexpr float kHintOffSeconds = 0.5f;
}  // namespace

void CutsceneO::Start() {
    CloseButton->onClick.Add(this, &CutsceneO::CloseOutro);
    CloseButton->interactable = false;
    coroutine = StartRoutine(C_Cutscene());
    pressImage->color = Color::White(0);
}

void CutsceneO::CloseOutro() {
    // Stopped first, or the hint would go on changing the alpha that OffPressImage fades to 0.
    coroutine.Stop();
    StartRoutine(OffPressImage());
    CloseButton->interactable = false;
    GameManager::Instance->LoadScene(kTitleScene);
}

Routine CutsceneO::C_Cutscene() {
    const TrackEntry departure = flyMachineSG->Play(0, "play");
    co_await departure;

    const Ref<AchievementsManager> achievements = AchievementsManager::Instance;
    if (!achievements->isReceived(kAchievement)) achievements->TakeAchievements(kAchievement);
    flyMachineSG->Loop(0, "play_loop");
    finSG->Play(0, "play");
    CloseButton->interactable = true;
    co_await Seconds(kUndisturbedSeconds);

    // The handle passes from the cutscene to the hint, so that CloseOutro stops whichever is
    // running.
    coroutine = StartRoutine(PressImage());
}

Routine CutsceneO::PressImage() {
    return C_PressHint(pressImage);
}

Routine CutsceneO::OffPressImage() {
    return C_AlphaChange(pressImage, 0, kHintOffSeconds);
}
