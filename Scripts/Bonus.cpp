/*
 * Offers a button that takes an achievement, and hides the node at the start if that achievement
 * is already taken. A take runs the shrinking and the take animation side by side, and the end of
 * the animation switches the node off.
 */
#include "Scripts/Bonus.h"

#include "Scripts/Misc/Sound/Sounds.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(Bonus);

namespace {

constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void Bonus::Describe(Fields& fields) {
    FIELDS(achievementsIndex, bonusSAT, bonusTakeSA, bonusAC);
}

void Bonus::Awake() {
    button = node->GetInChildren<Button>();
    button->onClick.Add(this, &Bonus::StartAction);
}

void Bonus::Start() {
    bonusSR = bonusSAT->Get<Skeleton>();
    node->GetInChildren<Canvas>()->worldCamera = Camera::Main();
    node->SetActive(!isReceived());
}

void Bonus::StartAction() {
    // Locked first: the manager marks a bonus entry only after a delay, so a second click before
    // that would pass its check.
    button->interactable = false;
    AchievementsManager::Instance->TakeAchievements(achievementsIndex);
    PlaySound(bonusAC);
    StartRoutine(C_ValueChange(1.0f, 0, kShrinkSeconds, [this](float size) {
        bonusSR->SetAlpha(size);
        bonusSAT->SetLocalScale(size);
    }));
    StartRoutine(C_Take());
}

bool Bonus::isReceived() const {
    return AchievementsManager::Instance->isReceived(achievementsIndex);
}

Routine Bonus::C_Take() {
    co_await bonusTakeSA->Play(0, "bonus_take");
    node->SetActive(false);
}
