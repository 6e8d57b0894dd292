#pragma once

#include "Scripts/Game.h"

/// The lock of the old man's door: ten shuffled blocks, swapped two at a time. A block is lit while it and all before
/// it are home. It sits on a child of the overlay's root, and opens whenever that is switched on.
class PuzzleLVL2 final : public Component {
public:
    static constexpr int kNoBlock = 100;
    static constexpr int kAchievement = 1;

    /// Its children are the blocks, in order. Each has a picture, a light and a button.
    Ref<Node> boardT;
    /// The mark on the selected block.
    Ref<Node> activeGO;
    /// Each block's home.
    List<Vec2> winPos;
    int selectBlock = kNoBlock;
    Ref<CanvasGroup> canvasGroup;
    Ref<Skeleton> doorSG;
    Ref<Skeleton> stoneSG;
    /// The door in the world, then whatever else wakes with it.
    List<Ref<Skeleton>> winSAList;
    Ref<Skeleton> oldmanSA;
    Ref<Collider> bubbleCollider;
    List<Ref<Image>> blockSRList;
    List<Ref<Image>> enerdgySRList;
    /// Until the hint is used.
    bool isAchievements = true;
    Ref<Collider> exitCollider;
    Ref<Button> closeButton;
    Ref<Collider> puzzleTriggerCollider;
    /// From the end of the opening until it is closed.
    bool isActive = false;
    List<AudioClip> moveBlockACArray;
    List<AudioClip> enerdgyACArray;
    Ref<Skeleton> bonusSA;
    Ref<Button> bonusButton;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void BlocksButton(int index);
    void CloseButton();
    /// Lights the blocks, and wins when all are lit.
    void CheckWin();

    bool IsHome(int index) const { return SamePoint(boardT->Child(index)->LocalPosition(), winPos[index]); }

private:
    void Shuffle();
    void Deselect();
    void SetOverlayAlpha(float alpha);
    Routine ShowPuzzle();
    Routine HidePuzzle(bool isWin);
    Routine C_OpenHouse();
    Routine BlocksChangePos(Ref<Node> b1, Ref<Node> b2, Vec2 p1, Vec2 p2);
    Routine C_ShowBonus();

    /// From a close or the win until the next opening. A swap begun then could be cut off halfway.
    bool isClosing = false;
    List<Ref<Node>> movingBlocks;
};
