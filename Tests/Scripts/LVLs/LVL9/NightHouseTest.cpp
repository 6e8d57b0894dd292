#include "Scripts/LVLs/LVL9/BadBigSleepBeeLVL9.h"
#include "Scripts/LVLs/LVL9/KeyPuzzleLVL9.h"
#include "Scripts/LVLs/LVL9/QuorinBedLVL9.h"
#include "Tests/Scripts/Level.h"

namespace {

class NightHouse : public Level {
protected:
    NightHouse() {
        Launch("LVL9");
        Play(1);
        PlayUntilHeroRests();
    }

    void WalkTo(Vec2 point) {
        player->NewPath(point);
        PlayUntilHeroRests();
    }
    void GoToBed() {
        The<ActionObject>("Rest")->StartAction();
        PlayUntilHeroRests();
        WalkTo(At("GoToBed")->Position());
        Tap("GoToBed");
        Play(4);
    }
    void OpenLocks() {
        The<ActionObjectBee>("Unlock")->StartAction();
        Play(5);
    }
    void DropKey(int shape, int lockShape) {
        for (const LockPuzzleLVL9* lock : Scenes::FindAll<LockPuzzleLVL9>()) {
            if (lock->lockIndex != lockShape) continue;
            PointerEvent drop;
            drop.position = ScreenPosition(*lock->node);
            Scenes::FindAll<KeyPuzzleLVL9>()[shape]->OnPointerUp(drop);
        }
    }
};

TEST_F(NightHouse, TheBedIsOutOfReachUntilTheSisterSits) {
    WalkTo(At("GoToBed")->Position());
    Tap("GoToBed");
    Play(4);
    EXPECT_FALSE(The<QuorinBedLVL9>("GoToBed")->inside);
}

TEST_F(NightHouse, NoWalkOrderMovesTheHeroUntilHeIsOutOfBed) {
    GoToBed();
    const Vec2 bedside = player->node->Position();
    const Vec2 onTheStairs{-10, -1.2f};
    WalkTo(onTheStairs);
    EXPECT_EQ(player->node->Position(), bedside);

    Tap("GoToBed");
    Play(3);
    WalkTo(onTheStairs);
    EXPECT_LT(player->node->Position().x, -9);
}

TEST_F(NightHouse, OnlyASecondTapWhileTheLampBurnsDropsTheKeys) {
    GoToBed();
    const Ref<BadBigSleepBeeLVL9> sleeper = The<BadBigSleepBeeLVL9>("Pester");
    for (const bool tapsAgain : {false, true}) {
        Tap("Pester");
        EXPECT_FALSE(sleeper->bonusButton->interactable);
        Play(5.5f);
        EXPECT_TRUE(sleeper->bonusButton->interactable);
        if (tapsAgain) Tap("Pester");
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(sleeper->getKeyBeeCollider->Enabled(), tapsAgain);
        EXPECT_FALSE(player->skeletonAnimation->node->Active());
        Play(0.5f);
    }
    EXPECT_EQ(bee->target, At("BedsideHover"));
}

TEST_F(NightHouse, OpenLocksAndAWrongKeyAreRememberedAcrossClosing) {
    const Ref<LocksPuzzleLVL9> puzzle = Scenes::Find<LocksPuzzleLVL9>();
    OpenLocks();
    DropKey(0, 0);
    DropKey(1, 0);
    EXPECT_TRUE(puzzle->isAchievements) << "an open lock is not tried";
    DropKey(1, 2);
    puzzle->CloseButtonClick();
    DropKey(1, 1);
    Play(2);
    EXPECT_EQ(puzzle->win, 1);
    EXPECT_TRUE(puzzle->triggerCollider->Enabled());

    puzzle->sitSisterCollider->SetEnabled(false);
    OpenLocks();
    DropKey(1, 1);
    DropKey(2, 2);
    Play(10);
    EXPECT_TRUE(puzzle->sitSisterCollider->Enabled());
    EXPECT_FALSE(puzzle->triggerCollider->Enabled());
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(5));
}

}  // namespace
