#pragma once

#include "Scripts/Singleton.h"

/// Changes scenes behind a black fade, one load at a time, and stores how far the player has come.
class GameManager final : public Singleton<GameManager> {
public:
    /// The preference keys of the furthest scene and of the last one.
    static constexpr const char* openLvlDataName = "OpenLvl";
    static constexpr const char* lastLvlDataName = "LastLvl";

    /// The highest build index ever loaded.
    int openLvl = 0;
    Ref<CanvasGroup> blackCG;
    Ref<Button> screenModeButton;
    /// For full screen, then for a window.
    List<Sprite> screenModeSprites;
    Ref<Button> quitButton;

    void Describe(Fields& fields) override;
    void Start() override;

    void LoadScene(int sceneIndex);
    void LoadNextScene();
    /// From an accepted `LoadScene` until the new scene has faded in.
    bool IsLoading() const { return isLoadScene; }

    /// Changes `openLvl` for this run only.
    void SetOpenLvlData(int receivedOpenLvl);

    void ScreenModeChange();
    void SetScreenMode(bool isFullScreen);
    void ApplicationQuit();

private:
    void Prepare();
    void PC_Prepare();
    void Mobile_Prepare();
    void ChangedActiveScene(const SceneInfo& current, const SceneInfo& next);
    Routine C_StartLoadScene(int sceneIndex);
    Routine C_EndLoadScene();

    bool isLoadScene = false;
    Ref<Canvas> menuCanvas;
};
