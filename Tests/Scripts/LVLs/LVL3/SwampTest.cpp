/*
 * Covers the swamp's bridge panel with its signpost, the frog puzzle, the bonus and the boat. The
 * fixture launches the level and finds both puzzles, and Open waits until a puzzle takes input,
 * since taps made earlier could be lost. The bridge steps run in sequence on one panel, so each
 * starts from the position and dials that the last one left. The frog test is run once for each
 * kind of stray tap.
 */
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
        // The panel stays open after a press that moves nothing and closes after one that moves
        // the bridge, so it is reopened just when needed.
        if (!panel->puzzleGO->Active()) Open(*panel);
        for (int i = 0; i < 3; ++i) {
            // Dials turn one way through four values, so the taps wrap round: from 3 to 1 is (1 -
            // 3 + 4) % 4 = 2. A dial that is already right gets none.
            for (int taps = (code[i] - panel->curentIndexes[i] + 4) % 4; taps > 0; --taps) panel->ButtonClick(i);
        }
        // Worked out before the press, which changes isUP. A raised bridge cannot be crossed, so a
        // move is due exactly when the wanted passable equals isUP; entering the code of the
        // present position does nothing and leaves the hero frozen at the panel.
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
        // The front face carries the raising code and the back face the other. Child i must show
        // the colour at place i of that code, so the order is checked as well as the colours.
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
        // The product is positive only if the body has shifted to the same side as the tap.
        EXPECT_GT(frog->bodyT->LocalPosition().x * x, 0);
    }
}

TEST_F(Swamp, TheBonusIsLockedFromAfarAndOnceTaken) {
    const Ref<Button> button = Scenes::Find<Bonus>()->button;
    EXPECT_FALSE(button->interactable);
    // With the camera sent to the button, the bonus comes within reach and unlocks without the
    // hero having to walk there.
    CameraMovement::Instance->targetT = button->node;
    Play(6);
    ASSERT_TRUE(button->interactable);
    Tap(button->node->Position());
    Frames(2);
    EXPECT_FALSE(button->interactable);
}

TEST_F(Swamp, QuorinRidesTheBoatAndStepsOffAsHeBoarded) {
    const Ref<Node> body = player->skeletonAnimation->node;
    // Taken once, before the first boarding, and compared exactly after both trips, so that even a
    // small leftover of the sway would be noticed.
    const Vec2 restPosition = body->LocalPosition();
    const float restAngle = body->LocalAngle();
    const Vec2 bank{24, -4}, aboard{28, -4.35f};
    for (const float fps : {30.0f, 144.0f}) {
        frameSeconds = 1 / fps;
        player->node->SetPosition(bank);
        float sway = 0;
        player->StartRoutine(player->C_MoveTowards(aboard));
        // Five seconds at either rate: 150 frames at 30 fps, 720 at 144. The largest tilt is kept
        // because a single sample might catch him upright.
        for (int i = 0; i < fps * 5; ++i) {
            Frames();
            sway = std::max(sway, std::abs(body->LocalAngle() - restAngle));
        }
        EXPECT_GT(sway, 1) << "he hangs still over a rocking boat at " << fps << " fps";
        player->StartRoutine(player->C_MoveTowards(bank));
        Play(4);
        EXPECT_EQ(body->LocalPosition(), restPosition);
        EXPECT_EQ(body->LocalAngle(), restAngle);
    }
}

enum class StrayTap { None, DuringACatch, BetweenCatches };

class SwampFrog : public Swamp, public testing::WithParamInterface<StrayTap> {};

TEST_P(SwampFrog, OnlyAMissForfeitsTheAchievementAndCatchesOutlastClosing) {
    Open(*frog);
    // No fly's orbit comes this low at the side.
    const auto miss = [&] { Tap(frog->node->ToWorld({-1900, -1060})); };
    // Six of the seven flies are caught, leaving one for after the reopening. A miss right after
    // CatchFly falls within the catch and is forgiven; after the full second it counts.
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
    // One fly left means that the six catches survived the close. The miss made before closing
    // must survive it too, since the achievement is judged after the last catch.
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
