#pragma once

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/TargetShootPuzzleCaveInsideCity.h"
#include "Scripts/Misc/Sound/MusicTheme.h"

/// The shooting gallery: half a minute of cut-outs that cross the waves. The score is paid out in coins.
class ShootPuzzleCaveInsideCity final : public Puzzle {
public:
    using Target = TargetShootPuzzleCaveInsideCity;

    /// Each child is a row, with the anchor for its targets and then its wave.
    Ref<Node> wavesT;
    Ref<Node> duckPref, birdPref, sharkPref, shipPref, balloonPref;
    /// Where targets wait, switched off.
    Ref<Node> targetsT;
    float waveRadius = 10;
    Ref<Text> scoreText, bestScoreText, timeText;
    Ref<Skeleton> curtainsSG;
    Ref<Node> scoreT, bestScoreT;
    float defTime = 30;
    Ref<Text> valueTextPrefab;
    AudioClip rightAC, wrongAC, musicAC;
    Ref<MusicTheme> musicTheme;

    void Describe(Fields& fields) override;

    /// The points of the game under way, or of the one just over; what the game pays.
    int Score() const { return score; }
    /// From the opening until the score has been paid.
    bool IsPlaying() const { return isPlaying; }

    /// Adds a hit's value; the score never drops below 0.
    void SetScore(int value);
    /// Parks it at the end of the queue.
    void RemoveTarget(Ref<Target> target);

private:
    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    void PlayPuzzle() override;
    void PrepareClosePuzzle() override;

    void CreateTarget(Ref<Node> pref, int count);
    void LaunchNext();
    void SetTime(float seconds);
    void SetCoin();
    Routine C_Wave();
    Routine C_Game();

    List<Ref<Node>> targetsWaveTList, waveImageTList;
    List<Ref<Target>> targetList, inactiveTargetList;
    int score = 0, bestScore = 0;
    float scoreDefY = 0, bestScoreDefY = 0;
    float time = 30;
    bool isPlaying = false;
    Ref<CoinsCaveInsideCity> coins;
};
