/*
 * Tints one image for each achievement and shows or hides its lock, from the flags that the
 * achievements manager holds.
 */
#include "Scripts/GameManager/Menu/AchievementsMenuTab.h"

#include "Scripts/GameManager/AchievementsManager.h"

COMPONENT(AchievementsMenuTab);

void AchievementsMenuTab::Describe(Fields& fields) {
    MenuTab::Describe(fields);
    FIELDS(achievementsT, lockedColor);
}

void AchievementsMenuTab::Awake() {
    MenuTab::Awake();
    achievementsImageList = achievementsT->GetOnEachChild<Image>();
}

void AchievementsMenuTab::AchievementsCalc() {
    // The images set the count, so achievements beyond the last image are left out.
    for (int i = 0; i < achievementsImageList.Count(); ++i) {
        const bool isTaken = AchievementsManager::Instance->isReceived(i);
        achievementsImageList[i]->color = isTaken ? Color::White() : lockedColor;
        achievementsImageList[i]->node->Child(0)->SetActive(!isTaken);
    }
}
