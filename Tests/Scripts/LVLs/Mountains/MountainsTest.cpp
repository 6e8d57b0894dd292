/*
 * Plays the mountain level by starting its zones by name, without tapping or walking to them. The
 * stone tests follow a chain: push, carry a stone, toss it, and after the third toss the stick can
 * be taken and the rope climbed. Whether a zone can be used is read from its collider. The other
 * tests compare values saved before a climb or a passage with those found afterwards.
 */
#include "Scripts/LVLs/Mountains/StoneItemTriggerMountains.h"
#include "Tests/Scripts/Level.h"

namespace {

class Mountains : public Level {
protected:
    Mountains() {
        Launch("Mountains");
        Play(1);
        PlayUntilHeroRests();
    }

    static void Begin(std::string_view zone) { The<ActionObjectBee>(zone)->StartAction(); }
    void Do(std::string_view zone) {
        // Begin returns while the action is running, for tests that look into the middle of it; Do
        // also waits for its end.
        Begin(zone);
        ASSERT_TRUE(PlayUntilHeroRests());
    }
    static bool IsOpen(std::string_view zone) { return At(zone)->Get<Collider>()->Enabled(); }
};

TEST_F(Mountains, StonesAreCarriedOneAtATimeAndTheThirdFreesTheStick) {
    EXPECT_FALSE(IsOpen("Take1"));
    Do("Push");
    Do("Take1");
    EXPECT_FALSE(player->canRun);

    // The hero still carries the first stone, so he must be refused: a bubble appears at his side,
    // and Take2 stays open because its stone was not taken.
    Begin("Take2");
    EXPECT_LT(Distance(At("BasketBubble")->Position(), player->node->Position() + Vec2(-1, 3)), 0.01f);
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(IsOpen("Take2"));

    Do("Toss");
    EXPECT_TRUE(player->canRun);
    EXPECT_EQ(player->moveAnimNameList[0], "walk");
    EXPECT_EQ(At("Stone1")->LocalPosition(), Vec2(0));

    Do("Toss");  // with empty hands, which must not count
    for (const char* stone : {"Take2", "Take3"}) {
        // Checked before the second and the third stone, so the earlier tosses, the empty one
        // included, must not have freed the stick.
        EXPECT_FALSE(IsOpen("TakeStick"));
        Do(stone);
        Do("Toss");
    }
    EXPECT_TRUE(IsOpen("TakeStick"));
    EXPECT_FALSE(IsOpen("Toss"));
    Begin("Rope");
    EXPECT_TRUE(At("StickBubble")->Active());
}

TEST_F(Mountains, TheClimbLeavesBothSmallOnALedgeWithNoWayBack) {
    const float beeSpeed = bee->speed;
    const Vec2 foot = At("Climber")->Position();
    Do("TakeStick");
    Do("Rope");
    // The negative x mirrors the hero, while his size shrinks to 0.6. The bee shrinks too but must
    // fly as fast as before.
    EXPECT_EQ(player->node->LocalScale(), Vec2(-0.6f, 0.6f));
    EXPECT_FLOAT_EQ(bee->node->LocalScale().y, 0.6f);
    EXPECT_EQ(bee->speed, beeSpeed);
    EXPECT_EQ(player->idleAnimNameList[0], "idle1");
    // Asks for the way back to the foot of the climb. The nearest point he can reach must still
    // lie more than 7 units above it, so the ledge is cut off.
    EXPECT_GT(Navigation::NearestReachable(player->node->Position(), foot).y, foot.y + 7);
}

TEST_F(Mountains, APassageHidesThemForTwoSecondsAndPutsEverythingBack) {
    const auto order = [](std::string_view cave) {
        return At(cave)->Find("Mouth")->Get<SpriteRenderer>()->sortingOrder;
    };
    const int usualOrder = order("MoonLow");
    const Vec2 beePlace = At("BeeTarget")->LocalPosition();
    player->node->SetPosition(At("MoonLow")->Position());

    Begin("MoonLow");
    ASSERT_TRUE(PlayUntil([&] { return !player->node->Active(); }));
    // Stops just short of the two seconds, while both are hidden and the far mouth has its raised
    // sorting order of 5. The checks after the rest expect the usual order at both ends.
    Play(1.9f);
    EXPECT_FALSE(bee->node->Active());
    EXPECT_EQ(order("MoonHigh"), 5);
    ASSERT_TRUE(PlayUntilHeroRests());

    EXPECT_LT(Distance(player->node->Position(), At("MoonHigh")->Position()), 1);
    EXPECT_EQ(order("MoonLow"), usualOrder);
    EXPECT_EQ(order("MoonHigh"), usualOrder);
    EXPECT_EQ(At("BeeTarget")->LocalPosition(), beePlace);
}

}  // namespace
