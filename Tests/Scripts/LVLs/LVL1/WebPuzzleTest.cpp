/*
 * Opens the web puzzle after skipping the intro, then clears strands by taps or wins outright.
 * Freed characters, the swing and the camera show whether the win took effect.
 */
#include "Scripts/LVLs/LVL1/WebPuzzleLVL1.h"
#include "Scripts/LVLs/Menu/Intro.h"
#include "Tests/Scripts/Level.h"

namespace {

class WebPuzzle : public Level {
protected:
    WebPuzzle() {
        Launch("LVL1");
        Scenes::Find<Intro>()->SkipIntro();
        Play(1);
        PlayUntilHeroRests();
        puzzle = Scenes::Find<WebPuzzleLVL1>();
        strands = At("Strands")->Children();
        Open();
    }

    void Open() {
        puzzle->ActivePuzzle();
        PlayUntil([&] { return puzzle->canvasGroup->blocksRaycasts; });
    }
    bool PlayUntilClosed() {
        return PlayUntil([&] { return !puzzle->puzzleGO->Active(); });
    }

    Ref<WebPuzzleLVL1> puzzle;
    List<Ref<Node>> strands;
};

TEST_F(WebPuzzle, EachStrandCountsOnceAndStaysGoneAcrossClosing) {
    // Strand 0 is left standing while the others are tapped twice. If second taps counted, the
    // tally would reach the win here, and the bee would not still be frozen after closing.
    for (int i = 1; i < strands.Count(); ++i) {
        const Vec2 place = strands[i]->Position();
        Tap(place);
        Tap(place);
    }
    puzzle->Close();
    ASSERT_TRUE(PlayUntilClosed());
    EXPECT_TRUE(bee->isFreezed);
    EXPECT_FALSE(At("Swing")->Active());

    Open();
    Tap(strands[0]->Position());
    ASSERT_TRUE(PlayUntilClosed());
    EXPECT_FALSE(bee->isFreezed);
    EXPECT_FALSE(player->isFreezed);
    EXPECT_FALSE(At("LookAtWeb")->Active());
    EXPECT_TRUE(At("Swing")->Active());
}

TEST_F(WebPuzzle, TheCameraWidensAllTheWayAlthoughTheOverlayIsGoneFirst) {
    puzzle->Win();
    ASSERT_TRUE(PlayUntilClosed());
    // The overlay is already closed with the widening unfinished, so the rest of it must run
    // without the overlay.
    ASSERT_LT(CameraMovement::Instance->right, 1);
    Play(2);
    EXPECT_EQ(CameraMovement::Instance->right, 1);
}

}  // namespace
