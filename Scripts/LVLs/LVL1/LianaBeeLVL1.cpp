/*
 * Plays the level's last scene in one pass, with the hero frozen from the first step: StartAction
 * sends him walking while Action flies the bee to the liana, then Action hides him, lets the rig
 * play and loads the next scene.
 */
#include "Scripts/Game.h"

/// The liana over the gorge, and the way out. The bee knocks it loose and the hero swings across.
class LianaBeeLVL1 final : public ActionObjectBee {
public:
    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(skeletonAnimationLiana, beeTargetTransform);
    }

    void Start() override {
        ActionObjectBee::Start();
        achievementsManager = AchievementsManager::Instance;
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        bee->isFreezed = true;
        // Action waits for the bee's three-second flight and not for this walk, so the mark must
        // be near enough to reach in that time.
        player->NewPath(targetTransform->Position(), nullptr, /*isCutescens=*/true);
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    static constexpr Vec2 kUp{0, 1};
    static constexpr float kFlightBulge = 8;
    static constexpr float kFlightSeconds = 3;
    static constexpr float kCrossingSeconds = 10.5f;
    static constexpr int kAchievement = 0;

    Routine Action() {
        co_await bee->C_CurvedMoveTowards(node->Position(), kUp, kFlightBulge, kFlightSeconds);

        player->node->SetParent(beeTargetTransform);
        bee->isFreezed = false;
        skeletonAnimationLiana->Play(0, "bee_active");
        co_await EndOfFrame();

        player->node->SetActive(false);
        // The scene change hangs on this fixed time, not on the end of "bee_active", so the two
        // must be kept in step.
        co_await Seconds(kCrossingSeconds);

        achievementsManager->TakeAchievements(kAchievement);
        gameManager->LoadNextScene();
    }

    Ref<Skeleton> skeletonAnimationLiana;
    Ref<Node> beeTargetTransform;
    Ref<AchievementsManager> achievementsManager;
};
COMPONENT(LianaBeeLVL1);
