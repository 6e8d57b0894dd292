#pragma once

#include "Scripts/LVLs/LVL8/ElevatorLVL8.h"

/// The warden's computer: a game of pairs with sixteen cards of two kinds. The overlay is its parent.
class PCPuzzleLVL8 final : public Component {
public:
    /// A card.
    struct PuzzleButton {
        /// Its kind.
        int number = 0;
        Ref<Skeleton> skeletonGraphic;
        Ref<Button> button;
    };

    static constexpr int kFlawlessAchievement = 4;

    Ref<Node> buttonsT;
    /// One for each kind.
    List<Ref<Node>> cardTemplates;
    Ref<Skeleton> winSG;
    Ref<Collider> triggerCollider;
    Ref<Node> callSisterGO;
    Ref<Button> closeButton;
    Ref<ElevatorLVL8> elevator;
    List<AudioClip> buttonACList, trueACList, falseACList;

    /// Row by row.
    List<PuzzleButton> puzzleButtonList;
    /// The card that lies face up and waits for its partner, if any.
    const PuzzleButton* selectPuzzleButton = nullptr;
    int winCount = 0;
    bool isWin = false;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void ButtonClick(int index);
    void CloseButtonClick();
    void ClosePuzzle();

private:
    void Deal();
    void Compare(const PuzzleButton& first, const PuzzleButton& second);

    Routine FirstShow();
    Routine C_ButtonClick(const PuzzleButton* card);
    Routine C_Win();
    Routine StartClosePuzzle();

    Ref<CanvasGroup> canvasGroup;
    bool isFirst = true;
    bool isAchievements = true;
};
