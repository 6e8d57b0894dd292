#pragma once

#include "Scripts/LVLs/Cave/FireflyPuzzle/FireflyPuzzleCave.h"

/// The lantern in Quorin's hand. It counts the fireflies in it, and once full it opens their game of pairs.
class LanternFireflysPuzzleTriggerCave final : public ActionObject {
public:
    Ref<Node> puzzleGO;
    /// One child for each firefly that can be caught.
    Ref<Node> lanternFireflysT;
    Ref<Node> strangeTriggerGO;
    int fireflyCount = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override { StartRoutine(C_RotateLanternFireflys()); }
    void Start() override;
    void StartAction() override;

    void GetFirefly();

private:
    Routine C_RotateLanternFireflys();

    Ref<FireflyPuzzleCave> fireflyPuzzleCave;
};
