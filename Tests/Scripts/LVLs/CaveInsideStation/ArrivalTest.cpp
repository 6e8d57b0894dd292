/*
 * Follows one arrival from launch to rest: the train rolls in from x = -40 and stops at 0 while
 * the hero is frozen with his body inactive, and then he appears at his starting place.
 */
#include "Tests/Scripts/Level.h"

using StationArrival = Level;

TEST_F(StationArrival, TheHeroIsHiddenAndHeldUntilHeHasSteppedDownFromTheStoppedTrain) {
    Launch("CaveInsideStation");
    const Vec2 start = player->node->Position();
    const Ref<Skeleton> train = The<Skeleton>("Train");
    EXPECT_NEAR(train->node->Position().x, -40, 1);
    EXPECT_NEAR(train->timeScale, 0.5f, 0.02f);

    // Tapped while he is held, so the later check against start also shows that this walk was not
    // saved up.
    Tap(start + Vec2(5, 0));
    Play(8.2f);
    EXPECT_EQ(train->node->Position(), Vec2(0));
    EXPECT_EQ(The<Skeleton>("Welcome")->Current(0).Name(), "outside_loco");
    EXPECT_TRUE(player->isFreezed);
    EXPECT_FALSE(player->node->Find("Body")->Active());

    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(player->node->Find("Body")->Active());
    EXPECT_EQ(player->node->Position(), start);
    EXPECT_LT(Distance(train->BoneToWorld("quorin") * Vec2(0), start), 0.05f);
}
