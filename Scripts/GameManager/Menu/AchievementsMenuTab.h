#pragma once

#include "Scripts/GameManager/Menu/MenuTab.h"

/// The page with an emblem for each achievement of the story.
class AchievementsMenuTab final : public MenuTab {
public:
    /// Child i is the image of achievement i. Its own child 0 is the lock that it wears until it is taken.
    Ref<Node> achievementsT;
    Color lockedColor;

    void Describe(Fields& fields) override;
    void Awake() override;

    void AchievementsCalc();

private:
    List<Ref<Image>> achievementsImageList;
};
