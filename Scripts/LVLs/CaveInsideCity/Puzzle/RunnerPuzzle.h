#pragma once

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerSection.h"
#include "Scripts/Misc/Sound/MusicTheme.h"

/// An arcade machine with one button, whose scenery scrolls ever faster until the runner hits something. It pays the
/// score in coins.
class RunnerPuzzle : public Puzzle {
public:
    Ref<Text> scoreText, endScoreText, endBestScoreText;
    /// Canvas units a second.
    float defSpeed = 400;
    /// Its first child is the pattern for the other sections.
    Ref<Node> sectionsT;
    int offset = 1360;
    Ref<Button> button;
    /// The layers whose colliders end a run.
    List<std::string> layerMask;
    Ref<Skeleton> scoreScreenSG;
    AudioClip jumpAC, failAC, musicAC;
    Ref<MusicTheme> musicTheme;

    void Describe(Fields& fields) override;

    /// Starts the run, jumps during it and closes the machine after it.
    void ClickButton();

    bool IsReady() const { return isReady; }
    bool IsRunning() const { return static_cast<bool>(gameCoroutine); }
    float Score() const { return score; }
    virtual Ref<Node> Runner() const = 0;

protected:
    /// `forward` is the way that the runner seems to go.
    RunnerPuzzle(Vec2 forward, float scorePerSecond) : forward(forward), scorePerSecond(scorePerSecond) {}

    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    void PrepareClosePuzzle() override;

    virtual void PrepareRunner() = 0;
    virtual void ResetRunner() = 0;
    virtual void StartRunner() = 0;
    virtual void UpdateRunner() {}
    virtual void Jump() = 0;
    virtual void StopRunner() = 0;

    /// Jumps quicken by this, so that each covers the same ground at any speed.
    float Pace() const { return speed / defSpeed; }
    /// Like a `Tween` of that length at the starting speed, but it keeps pace with the run.
    Routine C_PacedTween(float seconds, std::function<void(float)> step);

    RoutineHandle jumpCoroutine;

private:
    static constexpr int kSections = 3;
    static constexpr float kAcceleration = 50;
    /// In world units.
    static constexpr float kRunnerRadius = 0.3f;
    static constexpr float kEndScreenSeconds = 1;

    Routine C_Game();
    void Scroll();
    void GameOver();
    Routine C_EndScreenA();

    const Vec2 forward;
    const float scorePerSecond;
    float score = 0;
    int bestScore = 0;
    float speed = 400;
    bool isReady = true;
    List<Ref<RunnerSection>> sectionList;
    RoutineHandle gameCoroutine;
    Ref<CoinsCaveInsideCity> coins;
    Ref<CanvasGroup> endScreenCG;
};
