#pragma once

#include "Scripts/LVLs/Cave/CatchFireflyTriggerCave.h"
#include "Scripts/Misc/BubbleQuiz.h"

/// The stranger's riddle: which moth is painted just like his? The prize is his broken lantern.
class FigurePuzzleCave final : public BubbleQuiz {
public:
    Ref<Skeleton> lanternPlayerSA;
    List<Ref<CatchFireflyTriggerCave>> catchFireflyTriggerArray;
    Ref<Node> catchFireflyTriggerGO;
    Ref<FootstepsSound> footstepsSound;
    Ref<Skeleton> quorinBubbleSA, strangeSA, strangerBubbleSA;
    /// No two may be alike, or two answers could match.
    List<Color> colorArray;
    /// Cell by cell, its picture with each colour's marking, for those who cannot tell the colours apart.
    List<Sprite> cellSpriteArray;
    Ref<Node> LanternPuzzleTriggerGO;

    void Describe(Fields& fields) override;
    void Start() override;
    void GenPuzzle() override;

private:
    void Paint(Image& image, int cell, int colorIndex) const;
    void GrouppChangeAlpha(float endAlpha, float secends) override;

    Routine C_Show() override;
    Routine C_Refuse() override;
    Routine Win() override;

    Ref<Player> player;
    Ref<Skeleton> playerSA;
    Ref<CanvasGroup> questionFigureGroupCG;
};
