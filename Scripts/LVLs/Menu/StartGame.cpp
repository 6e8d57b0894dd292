/*
 * Reads the last level from the preferences when the title starts, and on a click plays the door's
 * animation to its end before loading that level.
 */
#include "Scripts/LVLs/Menu/StartGame.h"

#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/Levels.h"
#include "Scripts/Misc/Help/PressHint.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(StartGame);

namespace {

constexpr float kHintFadeSeconds = 1;

}  // namespace

void StartGame::Start() {
    startButton = node->GetInChildren<Button>();
    startButton->onClick.Add(this, &StartGame::Play);
    pressImage->color = Color::White(0);
    StartRoutine(C_PressImage());
    versionText->text = Application::Settings().version;

    lastLevel = Preferences::GetInt(GameManager::lastLvlDataName, 1);
    // A saved number outside 1 to LevelCount(), such as 0, falls back to the first level.
    if (lastLevel < 1 || lastLevel > LevelCount()) lastLevel = 1;
}

Routine StartGame::C_PressImage() {
    return C_PressHint(pressImage);
}

void StartGame::Play() {
    startButton->interactable = false;
    // Ends the hint's routine, which would otherwise go on working on the image that C_Play fades
    // out.
    StopAllRoutines();
    StartRoutine(C_Play());
}

Routine StartGame::C_Play() {
    StartRoutine(C_AlphaChange(pressImage, 0, kHintFadeSeconds));
    co_await doorSA->Play(0, "play");
    GameManager::Instance->LoadScene(lastLevel);
}
