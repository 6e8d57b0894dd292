#pragma once

#include "Scripts/ActionObject/IActionObject.h"
#include "Scripts/GameManager/AchievementsManager.h"

/// A hidden collectible. It is there until its achievement is taken, and can be taken even while the hero is frozen.
class Bonus : public Component, public IActionObject {
public:
    int achievementsIndex = AchievementsManager::kFirstBonus;
    Ref<Node> bonusSAT;
    Ref<Skeleton> bonusTakeSA;
    AudioClip bonusAC;
    /// A scene puts the bonus out of reach by locking it.
    Ref<Button> button;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    bool GetisHide() const final { return false; }
    void StartAction() final;

    bool isReceived() const;

private:
    Routine C_Take();

    Ref<Skeleton> bonusSR;
};
