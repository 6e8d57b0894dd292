/*
 * Tests a lock whose blocks must stand in order on their home places. Arrange and Arrangement
 * write and read the order as a string of digits, one per block, and Open sets an order before
 * starting the action that shows the lock. An order that is already right wins on opening, which
 * the tests of the rewards rely on.
 */
#include "Scripts/LVLs/LVL2/BubbleLVL2.h"
#include "Tests/Scripts/Level.h"

namespace {

class DoorLock : public Level {
protected:
    DoorLock() {
        Launch("LVL2");
        PlayUntilHeroRests();
        lock = Scenes::Find<PuzzleLVL2>();
    }

    /// Block i stands on the home of the i-th digit.
    void Arrange(std::string_view places) {
        // For "10..." block 0 goes to home 1 and block 1 to home 0. One character per block limits
        // this to ten homes.
        for (int i = 0; i < lock->winPos.Count(); ++i)
            lock->boardT->Child(i)->SetLocalPosition(lock->winPos[places[i] - '0']);
    }
    std::string Arrangement() const {
        std::string places;
        for (const Node* block : lock->boardT->Children())
            places += std::to_string(lock->winPos.IndexOf(block->LocalPosition()));
        return places;
    }
    std::string Lights() const {
        std::string lights;
        for (const Image* light : lock->enerdgySRList) lights += light->Alpha() == 1 ? '*' : '.';
        return lights;
    }
    void Open(std::string_view places) {
        Arrange(places);
        The<ActionObjectBee>("TryDoor")->StartAction();
        PlayUntil([&] { return lock->isActive; }, 3);
    }
    void Swap(int a, int b) {
        lock->BlocksButton(a);
        lock->BlocksButton(b);
    }
    bool PlayUntilClosed() {
        return PlayUntil([&] { return !lock->node->ActiveInHierarchy(); });
    }
    static bool Achieved() { return AchievementsManager::Instance->isReceived(PuzzleLVL2::kAchievement); }

    Ref<PuzzleLVL2> lock;
};

TEST_F(DoorLock, LightsReachAsFarAsTheOrderDoes) {
    Open("1023456798");
    EXPECT_EQ(Lights(), "..........");

    const struct {
        int a, b;
        // Lights count the unbroken run from the first block. The first swap gives 0123456798, so
        // eight are lit; the second gives 0125436798, so three, although blocks 4, 6 and 7 are
        // also at home. Choosing 4 twice changes nothing, and moving block 0 away darkens the
        // whole row.
        const char* lights;
    } swaps[] = {{0, 1, "********.."}, {3, 5, "***......."}, {4, 4, "***......."}, {0, 9, ".........."}};
    for (const auto& [a, b, lights] : swaps) {
        Swap(a, b);
        Play(1);
        EXPECT_EQ(Lights(), lights) << a << " with " << b;
    }
}

TEST_F(DoorLock, NoBlockIsStrandedByQuickTapsOrByClosing) {
    Open("9876543210");
    Swap(0, 1);
    Play(0.1f);
    // The blocks are still moving after 0.1 s, so this swap back is ignored, as are the swaps
    // tried during the close. Just the first one remains in the order.
    Swap(1, 0);
    lock->CloseButton();
    while (lock->node->ActiveInHierarchy()) {
        Swap(4, 5);
        Frames();
    }
    EXPECT_EQ(Arrangement(), "8976543210");
    EXPECT_FALSE(player->isFreezed);

    Open(Arrangement());
    Swap(4, 5);
    Play(1);
    EXPECT_EQ(Arrangement(), "8976453210");
}

TEST_F(DoorLock, ClosingDuringTheLastSwapLeavesTheWinForTheNextOpening) {
    Open("1023456789");
    Swap(0, 1);
    // The swap completes the order, but closing comes before the win. The trigger therefore has to
    // stay usable, and reopening with the same order must grant it.
    lock->CloseButton();
    ASSERT_TRUE(PlayUntilClosed());
    EXPECT_TRUE(lock->puzzleTriggerCollider->ActiveAndEnabled());

    Open(Arrangement());
    ASSERT_TRUE(PlayUntilClosed());
    EXPECT_TRUE(lock->exitCollider->ActiveAndEnabled());
    EXPECT_TRUE(Achieved());
}

TEST_F(DoorLock, TheHintForfeitsTheAchievementButNotTheExit) {
    Scenes::Find<BubbleLVL2>()->StartAction();
    Play(10);
    Open("0123456789");
    ASSERT_TRUE(PlayUntilClosed());
    EXPECT_FALSE(Achieved());
    EXPECT_TRUE(lock->exitCollider->ActiveAndEnabled());
    EXPECT_FALSE(lock->bubbleCollider->ActiveAndEnabled());
}

TEST_F(DoorLock, TheBonusIsRevealedEvenIfTheOverlayGoesFirst) {
    // The sped-up animations let the overlay close before the bonus is ready, so the reveal has to
    // finish after it is gone.
    lock->winSAList[0]->timeScale = lock->oldmanSA->timeScale = 100;
    Open("0123456789");
    ASSERT_TRUE(PlayUntilClosed());
    ASSERT_FALSE(lock->bonusButton->interactable);
    Play(4);
    EXPECT_TRUE(lock->bonusButton->interactable);
    EXPECT_EQ(lock->bonusSA->color.r, 1);
}

}  // namespace
