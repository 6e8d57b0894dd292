#pragma once

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"
#include "Scripts/Misc/Sound/MusicTheme.h"

/// Whack-a-mole. It cannot be lost: enough hits pay a fixed prize and close it.
class MolePuzzleCaveInsideCity final : public Puzzle {
public:
    static constexpr int kPrize = 6;

    /// The skeletons and the buttons beneath it pair up in order.
    Ref<Node> molesT;
    int targetScore = 6;
    Ref<Skeleton> coinsSG;
    AudioClip hitAC, showAC, hideAC, musicAC;
    Ref<MusicTheme> musicTheme;

    void Describe(Fields& fields) override;

private:
    static constexpr float kUpSeconds = 1;

    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    void PlayPuzzle() override { StartRoutine(C_Game()); }
    void PrepareClosePuzzle() override { soundManager->PlayMusic(musicTheme->audioClip); }

    Routine C_Game();
    Routine C_PopUp(Ref<Skeleton> mole, Ref<Button> button);
    void Hit(Ref<Button> button);
    void Win();
    Routine C_CoinsAnim();
    void PayAndClose();

    List<Ref<Skeleton>> moleSGList;
    List<Ref<Button>> moleButtonList;
    /// The hits, then the target.
    List<Ref<Text>> scoreTextList;
    Ref<CoinsCaveInsideCity> coins;
    int score = 0;
    bool isHit = false;
    bool isWin = false;
    bool isFirst = true;
};
