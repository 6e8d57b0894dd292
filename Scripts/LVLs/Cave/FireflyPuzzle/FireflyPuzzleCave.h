#pragma once

#include "Scripts/LVLs/Cave/ExitTriggerCave.h"

/// Inside the lantern: eight fireflies on a turning ring, to be opened two by two. All four pairs light it.
class FireflyPuzzleCave final : public Component {
public:
    static constexpr int kPairs = 4;
    static constexpr int kSlots = 2 * kPairs;

    struct Firefly {
        int number = 0;
        Ref<Skeleton> skeletonGraphic;
        Ref<Button> button;
    };

    /// Its children i and i + 4 are a pair.
    Ref<Node> fireflysT;
    Ref<ExitTriggerCave> exitTrigger;
    Ref<SpriteRenderer> lanternLightSR;
    Ref<Collider> triggerCollider;
    Ref<Button> closeButton;
    AudioClip showAC, hideAC, fireflysOpenAC, fireflysCloceAC, matchAC;

    /// By their places on the ring.
    std::array<Firefly, kSlots> fireflyArray;
    const Firefly* selectFirefly = nullptr;
    Ref<CanvasGroup> canvasGroup;
    bool isWin = false;
    int winCount = 0;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void ActivePuzzle();
    void ButtonClick(int index) { StartRoutine(C_ButtonClick(&fireflyArray.at(index))); }
    void CloseButtonClick();

private:
    void ClosePuzzle();

    Routine FirstShow();
    Routine C_Ripple(std::string animation);
    Routine ShowHide(bool isShow);
    Routine C_ButtonClick(const Firefly* firefly);
    Routine StartClosePuzzle();
    Routine C_LanternLight();

    bool isFirst = true;
};
