#pragma once

#include "Scripts/LVLs/LVL7/WaterHoleLVL7.h"

/// The exit door's lock: three wheels that each step on by a digit when tapped. Its parent is the overlay.
class DoorPuzzleLVL7 final : public Component {
public:
    Ref<Node> buttonsT;
    List<Ref<Scrollbar>> scrollbarList;
    /// Each holds two pictures: the digit that shows, then the next.
    List<Ref<Node>> contentRT;
    List<Sprite> lenSpriteList;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<WaterHoleLVL7> waterHoleLVL7;
    Ref<Skeleton> exitDoorSA;
    /// The zone that opens this lock, and the one behind the door.
    Ref<Collider> triggerCollider;
    Ref<Collider> exitTriggerCollider;
    List<AudioClip> buttonACList;

    List<int> currentIndex{0, 0, 0};
    List<int> winIndex;
    bool win = false;

    void Describe(Fields& fields) override;
    void Start() override;

    /// The overlay must be on already.
    void ActivePuzzle();
    void BottonClic(int index);
    void CloseButtonClick();
    void ClosePuzzle();

private:
    int After(int digit) const { return (digit + 1) % lenSpriteList.Count(); }
    void WinCheck();
    Routine Move(int index);
    Routine StartClosePuzzle();
};
