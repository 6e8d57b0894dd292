/*
 * Changes scenes in two halves joined by an event. `LoadScene` checks the index, stores the
 * progress and starts a routine that loads while the screen turns black, then lets the new scene
 * activate. The change of the active scene starts the second routine, which clears the black and
 * admits the next load. `isLoadScene` stays set across both halves.
 */
#include "Scripts/GameManager/GameManager.h"

#include "Scripts/Misc/Tweens.h"

COMPONENT(GameManager);

namespace {

constexpr float kFadeOutSeconds = 1;
constexpr float kFadeInSeconds = 0.5f;

}  // namespace

void GameManager::Describe(Fields& fields) {
    FIELDS(blackCG, screenModeButton, screenModeSprites, quitButton);
    fields.Operation("ScreenModeChange", [this] { ScreenModeChange(); });
    // The operation hands over a float, so anything but 0 means full screen.
    fields.Operation("SetScreenMode", [this](float isFullScreen) { SetScreenMode(isFullScreen != 0); });
    fields.Operation("ApplicationQuit", [this] { ApplicationQuit(); });
}

void GameManager::Start() {
    Prepare();
    Scenes::onActiveSceneChanged.Add(this, &GameManager::ChangedActiveScene);
    openLvl = Preferences::GetInt(openLvlDataName, 0);
    PC_Prepare();
    Mobile_Prepare();
}

void GameManager::Prepare() {
    menuCanvas = node->Find("MenuCanvas")->Get<Canvas>();
    menuCanvas->worldCamera = Camera::Main();
    blackCG->alpha = 0;
}

void GameManager::PC_Prepare() {
    screenModeButton->node->SetActive(false);
    quitButton->node->SetActive(false);
}

void GameManager::Mobile_Prepare() {
    Application::SetTargetFrameRate(Screen::RefreshRate());
}

void GameManager::LoadScene(int sceneIndex) {
    if (isLoadScene) {
        return Log::Info("Canceled a new call to load the scene, because the scene is in the process of loading.");
    }
    if (sceneIndex < 0 || sceneIndex >= Scenes::All().Count()) {
        return Log::Error(Concat("There is no scene with the build index ", sceneIndex, "."));
    }

    // Set here and not in the routine, so a second call in the same frame is already refused.
    isLoadScene = true;
    Preferences::SetInt(lastLvlDataName, sceneIndex);
    // This only ever raises the value: loading scene 2 when 5 is open stores 2 as the last scene
    // and leaves 5 as the furthest.
    if (openLvl < sceneIndex) {
        openLvl = sceneIndex;
        Preferences::SetInt(openLvlDataName, openLvl);
    }
    StartRoutine(C_StartLoadScene(sceneIndex));
}

void GameManager::LoadNextScene() {
    // In the last scene the sum equals the scene count, which `LoadScene` turns down with an
    // error.
    LoadScene(Scenes::Active().buildIndex + 1);
}

Routine GameManager::C_StartLoadScene(int sceneIndex) {
    co_await NextFrame();
    Scenes::BeginLoad(sceneIndex);
    blackCG->node->SetActive(true);
    co_await C_AlphaChange(blackCG, 1, kFadeOutSeconds);
    while (Scenes::LoadProgress() < Scenes::kReadyProgress) co_await NextFrame();
    // Reached when both the fade and the load are done, whichever takes longer, so the change
    // happens behind full black.
    Scenes::AllowActivation();
}

void GameManager::ChangedActiveScene(const SceneInfo& current, const SceneInfo& next) {
    Log::Info(Concat("Scenes: ", current.name.empty() ? "Replaced" : current.name, ", ", next.name));
    // The main camera may be a different one after the change, so the canvas is bound to it again.
    menuCanvas->worldCamera = Camera::Main();
    StartRoutine(C_EndLoadScene());
}

Routine GameManager::C_EndLoadScene() {
    co_await NextFrame();
    co_await C_AlphaChange(blackCG, 0, kFadeInSeconds);
    blackCG->node->SetActive(false);
    // Cleared last, so a load requested during the fade-in is refused and its fade-out can't fight
    // over the same alpha.
    isLoadScene = false;
}

void GameManager::SetOpenLvlData(int receivedOpenLvl) {
    Log::Info(Concat("SetOpenLvlData ", receivedOpenLvl));
    // Values of 0 and below are ignored, but a smaller positive one does lower `openLvl`.
    if (receivedOpenLvl > 0) openLvl = receivedOpenLvl;
}

void GameManager::ScreenModeChange() {
    SetScreenMode(!Screen::FullScreen());
}

void GameManager::SetScreenMode(bool isFullScreen) {
    Screen::SetFullScreen(isFullScreen);
    screenModeButton->node->Get<Image>()->sprite = screenModeSprites[isFullScreen ? 0 : 1];
    Screen::ConfinePointer(isFullScreen);
}

void GameManager::ApplicationQuit() {
    Application::Quit();
}
