#include "Scripts/LVLs/Menu/StartGame.h"

#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/Levels.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(StartGame);

namespace {

constexpr float kHintDelay = 3;
constexpr float kHintFadeSeconds = 1;
constexpr int kPresses = 3;
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.5f;

}  // namespace

void StartGame::Start() {
    startButton = node->GetInChildren<Button>();
    startButton->onClick.Add(this, &StartGame::Play);
    pressImage->color = Color::White(0);
    StartRoutine(C_PressImage());
    versionText->text = Application::Settings().version;

    lastLevel = Preferences::GetInt(GameManager::lastLvlDataName, 1);
    if (lastLevel < 1 || lastLevel > LevelCount()) lastLevel = 1;
}

Routine StartGame::C_PressImage() {
    while (true) {
        co_await Seconds(kHintDelay);
        co_await C_AlphaChange(pressImage, 1, kHintFadeSeconds);
        for (int i = 0; i < kPresses; ++i) {
            co_await C_ScaleChange(pressImage->node, kPressedScale, kPressSeconds);
            co_await C_ScaleChange(pressImage->node, 1, kPressSeconds);
        }
        co_await C_AlphaChange(pressImage, 0, kHintFadeSeconds);
    }
}

void StartGame::Play() {
    startButton->interactable = false;
    StopAllRoutines();
    StartRoutine(C_Play());
}

Routine StartGame::C_Play() {
    StartRoutine(C_AlphaChange(pressImage, 0, kHintFadeSeconds));
    co_await doorSA->Play(0, "play");
    GameManager::Instance->LoadScene(lastLevel);
}
