/*
 * Fills the gallery from the achievements manager and runs a single full-size view that all
 * entries share. `Awake` ties button i to entry i, and `BonusCalc` then has to run for found
 * entries to get their pictures and accept clicks. A click swaps the large picture into the view
 * and zooms it in; closing plays the same zoom backwards.
 */
#include "Scripts/GameManager/Menu/BonusMenuTab.h"

#include "Scripts/GameManager/AchievementsManager.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(BonusMenuTab);

namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.5f;

void ShowAtNativeSize(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

void BonusMenuTab::Describe(Fields& fields) {
    MenuTab::Describe(fields);
    FIELDS(bonusT, bonusList, fullImage);
    fields.Operation("CloseFull", [this] { CloseFull(); });
}

void BonusMenuTab::Awake() {
    MenuTab::Awake();
    // Buttons are matched to children by position, so each child needs exactly one active button;
    // a second one would shift all that follow. `bonusList` needs an entry for each child as well.
    const List<Ref<Button>> buttons = bonusT->GetAllInChildren<Button>(Search::ActiveOnly);
    for (int i = 0; i < bonusT->ChildCount(); ++i) {
        buttons[i]->onClick.Add(this, [this, i] { ShowBonus(i); });
        bonusList[i].button = buttons[i];
    }

    fullGO = fullImage->node->Parent();
    fullCanvasGroup = fullGO->GetInChildren<CanvasGroup>();
    fullGO->GetInChildren<Button>()->onClick.Add(this, &BonusMenuTab::CloseFull);
    fullCanvasGroup->alpha = 0;
    fullGO->SetActive(false);
}

void BonusMenuTab::BonusCalc() {
    for (int i = 0; i < bonusList.Count(); ++i) {
        const Bonus& bonus = bonusList[i];
        // Entry 2, for example, belongs to achievement 10 + 2 = 12.
        const bool isTaken = AchievementsManager::Instance->isReceived(AchievementsManager::kFirstBonus + i);
        if (isTaken) ShowAtNativeSize(*bonus.button->node->Get<Image>(), bonus.bonusSprite);
        bonus.button->interactable = isTaken;
    }
}

void BonusMenuTab::ShowBonus(int index) {
    ShowAtNativeSize(*fullImage, bonusList[index].fullBonusSprite);
    StartRoutine(C_ShowBonus());
}

void BonusMenuTab::CloseFull() {
    StartRoutine(C_CloseFull());
}

Routine BonusMenuTab::C_ShowBonus() {
    fullGO->SetActive(true);
    co_await C_ZoomFull(0, 1, kOpenSeconds);
    fullCanvasGroup->interactable = true;
}

Routine BonusMenuTab::C_CloseFull() {
    // Turned off before the zoom, so the controls in the group take no clicks while the view
    // shrinks.
    fullCanvasGroup->interactable = false;
    co_await C_ZoomFull(1, 0, kCloseSeconds);
    fullGO->SetActive(false);
}

Routine BonusMenuTab::C_ZoomFull(float start, float end, float seconds) {
    // One share drives both: at 0.5 the picture has half its size and half its opacity.
    return C_ValueChange(start, end, seconds, [this](float share) {
        fullCanvasGroup->alpha = share;
        fullImage->node->SetLocalScale(share);
    });
}
