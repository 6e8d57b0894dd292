/*
 * Plays the LVL9 house at night: getting in and out of bed, waking the sleeper for his keys, and
 * fitting three keys into three locks. The fixture waits out the arrival, and the helpers start
 * actions directly where the walk to them is not under test. Keys and locks are matched by a shape
 * number, and drops are sent as pointer events at a lock's place on the screen. Several tests
 * close or leave something halfway and then check what was kept and what was put back.
 */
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
    // The sister has to sit down first, since the bed is out of reach until then. The last four
    // seconds let the hero settle in, as some tests read his position straight afterwards.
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
    // Relies on the keys being found in the order of their shapes, while locks are searched by
    // their own index. A shape without a lock would leave nothing to dereference.
    static Ref<KeyPuzzleLVL9> KeyOf(int shape) { return Scenes::FindAll<KeyPuzzleLVL9>()[shape]; }
    static Ref<Node> LockOf(int shape) {
        const auto locks = Scenes::FindAll<LockPuzzleLVL9>();
        return (*std::ranges::find_if(locks, [&](const auto& lock) { return lock->lockIndex == shape; }))->node;
    }
    static PointerEvent Over(int lockShape) {
        PointerEvent event;
        event.position = ScreenPosition(*LockOf(lockShape));
        return event;
    }
    // Sends only the release, without a drag before it. The key's handler must judge the drop from
    // the event's position alone.
    static void DropKey(int shape, int lockShape) { KeyOf(shape)->OnPointerUp(Over(lockShape)); }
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
    // The order is given while he lies in bed and has to be lost, not kept for later: his position
    // must equal the bedside exactly.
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
    // The round without a second tap comes first, because the keys must still be out of reach
    // after it. The second round repeats the same steps and differs only in that tap.
    for (const bool tapsAgain : {false, true}) {
        Tap("Pester");
        EXPECT_FALSE(sleeper->bonusButton->interactable);
        Play(5.5f);
        EXPECT_TRUE(sleeper->bonusButton->interactable);
        EXPECT_TRUE(sleeper->tapRhythm->node->ActiveInHierarchy()) << "while he is awake, the hint asks for another tap";
        if (tapsAgain) Tap("Pester");
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(sleeper->getKeyBeeCollider->Enabled(), tapsAgain);
        EXPECT_FALSE(player->skeletonAnimation->node->Active());
        EXPECT_FALSE(sleeper->tapRhythm->node->ActiveInHierarchy());
        Play(0.5f);
    }
    EXPECT_EQ(bee->target, At("BedsideHover"));
}

TEST_F(NightHouse, OpenLocksAndAWrongKeyAreRememberedAcrossClosing) {
    const Ref<LocksPuzzleLVL9> puzzle = Scenes::Find<LocksPuzzleLVL9>();
    OpenLocks();
    DropKey(0, 0);
    // Lock 0 is already open, so this drop must not count as a mistake. The next one, shape 1 on
    // the closed lock 2, does, and it costs the achievement.
    DropKey(1, 0);
    EXPECT_TRUE(puzzle->isAchievements) << "an open lock is not tried";
    DropKey(1, 2);
    puzzle->CloseButtonClick();
    // The puzzle is closing by now, so even a matching key must not count. The win count therefore
    // stays at 1, from the first key.
    DropKey(1, 1);
    Play(2);
    EXPECT_EQ(puzzle->win, 1);
    EXPECT_TRUE(puzzle->triggerCollider->Enabled());

    // Switched off by hand so that finding it enabled at the end proves that the win did it.
    puzzle->sitSisterCollider->SetEnabled(false);
    OpenLocks();
    DropKey(1, 1);
    DropKey(2, 2);
    Play(14);  // the fade, the glow-worm winding up and the machine starting, bubble and all
    EXPECT_TRUE(puzzle->sitSisterCollider->Enabled());
    EXPECT_FALSE(puzzle->triggerCollider->Enabled());
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(5));
}

TEST_F(NightHouse, ClosingInMidDragLeavesKeyAndLockAsTheyWere) {
    OpenLocks();
    const Ref<KeyPuzzleLVL9> key = KeyOf(0);
    const Ref<Node> lock = LockOf(0);
    const Vec2 home = key->node->LocalPosition();
    key->OnBeginDrag(Over(0));
    key->OnDrag(Over(0));
    // Half a second of hovering makes the lock grow. Without this check, the scale of 1 expected
    // at the end would prove nothing.
    Play(0.5f);
    ASSERT_GT(lock->LocalScale().x, 1);

    Scenes::Find<LocksPuzzleLVL9>()->CloseButtonClick();
    Play(0.7f);
    // This release arrives after the overlay has closed and matches its lock, yet it must not open
    // it. On reopening, the key has to lie at home again and the lock be back at scale 1.
    DropKey(0, 0);
    Play(1);
    OpenLocks();
    EXPECT_EQ(key->node->LocalPosition(), home);
    EXPECT_EQ(lock->LocalScale().x, 1);
}

TEST_F(NightHouse, WhatHasFadedCatchesNoTaps) {
    OpenLocks();
    const Ref<Node> key = KeyOf(0)->node;
    // Both screen points are taken while everything is still in place, because the key and the
    // lock may have moved or faded when they are tested.
    const Vec2 onKey = ScreenPosition(*key);
    const Vec2 onLock = Over(0).position;
    const auto keyIsHit = [&] { return std::ranges::count(Graphic::RaycastAll(onKey), key) > 0; };
    ASSERT_TRUE(keyIsHit());
    DropKey(0, 0);
    // No frame is played after the drop, so the key must stop catching rays at once and not when
    // its fade ends.
    EXPECT_FALSE(keyIsHit());

    DropKey(1, 1);
    DropKey(2, 2);
    Play(1.5f);
    ASSERT_TRUE(key->Parent()->Active()) << "the machine is still starting";
    EXPECT_TRUE(Graphic::RaycastAll(onLock).empty());
}

}  // namespace
