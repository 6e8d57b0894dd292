/*
 * Checks how the intro's pictures fade in, how a tap moves the story on, and how it closes, by a
 * tap after the last picture or by the skip button.
 */
#include "Scripts/LVLs/Menu/Intro.h"

#include "Tests/Scripts/Level.h"

class IntroTest : public Level {
protected:
    void SetUp() override {
        Launch("LVL1");
        intro = The<Intro>("Intro");
    }

    Ref<Intro> intro;
};

TEST_F(IntroTest, ATapHurriesOnePictureAndClosesOnlyACompleteStory) {
    PlayUntil([&] { return intro->imageList[0]->Alpha() >= 0.5f; });
    Tap("Next");
    Play(0.2f);
    EXPECT_EQ(intro->currentImageIndex, 1);
    Play(1);
    EXPECT_NEAR(intro->imageList[1]->Alpha(), 0.38f, 0.06f);

    // Long enough for the remaining pictures to finish unaided; the intro must still wait for a
    // tap.
    Play(20);
    EXPECT_EQ(intro->imageList.back()->Alpha(), 1);
    EXPECT_TRUE(intro->node->Active());
    Tap("Next");
    Play(0.6f);
    EXPECT_FALSE(intro->node->Active());
}

TEST_F(IntroTest, ClosingStopsThePictureWhereItIs) {
    Play(1);
    Tap(intro->skipIntroButton->node->Position());
    // Read right after the tap, so any fading during the close would show.
    const float alpha = intro->imageList[0]->Alpha();
    Play(0.6f);
    EXPECT_EQ(intro->imageList[0]->Alpha(), alpha);
    EXPECT_FALSE(intro->node->Active());
}
