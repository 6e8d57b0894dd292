#include "Scripts/LVLs/LVL3/BridgePuzzleLVL3.h"
#include "Scripts/LVLs/LVL3/FrogPuzzleLVL3.h"
#include "Scripts/LVLs/LVL3/PointerLVL3.h"
#include "Tests/Scripts/Level.h"

namespace {

class Swamp : public Level {
protected:
    Swamp() {
        Launch("LVL3");
        PlayUntilHeroRests();
        panel = Scenes::Find<BridgePuzzleLVL3>();
        frog = Scenes::Find<FrogPuzzleLVL3>();
    }

    void Open(Puzzle& puzzle) {
        puzzle.ActivePuzzle();
        PlayUntil([&] { return puzzle.canvasGroup->blocksRaycasts; });
    }

    Ref<BridgePuzzleLVL3> panel;
    Ref<FrogPuzzleLVL3> frog;
};

TEST_F(Swamp, TheBridgeObeysOnlyTheCodeForItsOtherPosition) {
    const auto up = panel->upIndexs, down = panel->downIndexs;
    const struct {
        BridgePuzzleLVL3::Code code;
        bool passable;
    } steps[] = {{up, false}, {{down[0], down[2], down[1]}, false}, {down, true}, {down, true}, {{}, true},
                 {up, false}};
    for (const auto& [code, passable] : steps) {
        if (!panel->puzzleGO->Active()) Open(*panel);
        for (int i = 0; i < 3; ++i) {
            for (int taps = (code[i] - panel->curentIndexes[i] + 4) % 4; taps > 0; --taps) panel->ButtonClick(i);
        }
        const bool moves = passable == panel->isUP;
        Tap(panel->actionButton->node->Position());
        Play(8);
        EXPECT_EQ(The<Collider>("Crossing")->Enabled(), passable);
        EXPECT_EQ(player->isFreezed, !moves);
    }
}

TEST_F(Swamp, TheSignpostShowsTheRaisingCodeAndThenEachInTurn) {
    for (const bool front : {true, false, true, false}) {
        Scenes::Find<PointerLVL3>()->StartAction();
        ASSERT_TRUE(PlayUntilHeroRests());
        ASSERT_EQ(panel->frontPointerButtonT->Active(), front);
        ASSERT_EQ(panel->backPointerButtonT->Active(), !front);
        const Ref<Node> face = front ? panel->frontPointerButtonT : panel->backPointerButtonT;
        for (int i = 0; const int colour : front ? panel->upIndexs : panel->downIndexs) {
            EXPECT_TRUE(face->Child(i++)->Get<SpriteRenderer>()->sprite == panel->pointerSpriteList[colour]);
        }
    }
}

TEST_F(Swamp, TheFrogLeansTowardTheCursorOnEitherSide) {
    Open(*frog);
    for (const float x : {-1800.0f, 1800.0f}) {
        Tap(frog->node->ToWorld({x, -1000}));
        Play(1);
        EXPECT_GT(frog->bodyT->LocalPosition().x * x, 0);
    }
}

TEST_F(Swamp, TheBonusIsLockedFromAfarAndOnceTaken) {
    const Ref<Button> button = Scenes::Find<Bonus>()->button;
    EXPECT_FALSE(button->interactable);
    CameraMovement::Instance->targetT = button->node;
    Play(6);
    ASSERT_TRUE(button->interactable);
    Tap(button->node->Position());
    Frames(2);
    EXPECT_FALSE(button->interactable);
}

enum class StrayTap { None, DuringACatch, BetweenCatches };

class SwampFrog : public Swamp, public testing::WithParamInterface<StrayTap> {};

TEST_P(SwampFrog, OnlyAMissForfeitsTheAchievementAndCatchesOutlastClosing) {
    Open(*frog);
    // No fly's orbit comes this low at the side.
    const auto miss = [&] { Tap(frog->node->ToWorld({-1900, -1060})); };
    for (int i = 0; i < 6; ++i) {
        frog->CatchFly(i);
        if (GetParam() == StrayTap::DuringACatch) miss();
        Play(1);
    }
    if (GetParam() == StrayTap::BetweenCatches) miss();
    frog->Close();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_FALSE(frog->snailItemCollider->Enabled());

    Open(*frog);
    ASSERT_EQ(frog->flysT->ChildCount(), 1);
    frog->CatchFly(6);
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(frog->snailItemCollider->Enabled());
    EXPECT_EQ(AchievementsManager::Instance->isReceived(FrogPuzzleLVL3::kAchievement),
              GetParam() != StrayTap::BetweenCatches);
}

INSTANTIATE_TEST_SUITE_P(, SwampFrog,
                         testing::Values(StrayTap::None, StrayTap::DuringACatch, StrayTap::BetweenCatches));

}  // namespace
