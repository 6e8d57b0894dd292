/*
 * Plays the wall level: the fright on the way to the hay, the knock, the search for the rope, the
 * well and the bucket game. A zone's action is started directly after the hero has been set at its
 * walk point, and a test then waits until he rests. The well holds the rope and bucket flags,
 * which some tests set or clear by hand to reach a state without playing up to it.
 */
#include "Scripts/LVLs/Wall/Puzzle/BucketsPuzzleWall.h"
#include "Scripts/LVLs/Wall/RopeSearchWall.h"
#include "Tests/Scripts/Level.h"

namespace {

class GreatWall : public Level {
protected:
    GreatWall() {
        Launch("Wall");
        PlayUntilHeroRests();
        well = Scenes::Find<WellTriggerWall>();
        game = Scenes::Find<BucketsPuzzleWall>();
    }

    /// Sets him down at the zone's walk point and starts its action.
    void Begin(std::string_view zone) {
        const Ref<ActionObjectBee> action = The<ActionObjectBee>(zone);
        player->node->SetPosition(action->targetTransform->Position());
        // Drops a path he may still have, which would lead him away from the zone.
        player->NewPath(std::nullopt);
        action->StartAction();
    }
    void Use(std::string_view zone) {
        Begin(zone);
        ASSERT_TRUE(PlayUntilHeroRests());
    }
    void AwaitTheShuffle() {
        // The buckets take no taps until their canvas group blocks raycasts. The wait ends after
        // thirty seconds without failing, so a stuck shuffle shows in the caller's checks.
        for (int i = 0; i < 300 && !game->canvasGroup->blocksRaycasts; ++i) Play(0.1f);
    }
    void Lift(bool withApple) {
        AwaitTheShuffle();
        // Takes the first bucket that matches. The caller must be sure that one is left, because
        // the result is used without a check.
        const auto bucket = std::ranges::find(game->bucketArray, withApple, &BucketsPuzzleWall::Bucket::HoldsApple);
        Tap(bucket->imageT->Position() + Vec2(0, 1));
        Play(2.2f);
    }
    void WinTheBucket() {
        for (int i = 0; i < BucketsPuzzleWall::kApples; ++i) Lift(true);
        ASSERT_TRUE(PlayUntilHeroRests());
    }

    Ref<WellTriggerWall> well;
    Ref<BucketsPuzzleWall> game;
};

TEST_F(GreatWall, TheCreatureFrightensHimOnceBeforeHeCanReachAnything) {
    const Vec2 start = player->node->Position();
    const Vec2 hay = The<ActionObjectBee>("SearchHay")->targetTransform->Position();
    player->NewPath(hay);
    // The fright comes as a freeze on the way, and during it the hay's zone must not be reachable.
    PlayUntil([&] { return player->isFreezed; });
    EXPECT_FALSE(At("SearchHay")->Child(0)->Get<Collider>()->Enabled());
    ASSERT_TRUE(PlayUntilHeroRests());

    // Back to the start and over the same ground again. A second fright would cut the walk short
    // and leave him away from the goal.
    for (const Vec2 goal : {start, hay}) {
        player->NewPath(goal);
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_NEAR(player->node->Position().x, goal.x, 0.1);
    }
}

TEST_F(GreatWall, OnlyTheFirstKnockSendsTheBeeUp) {
    const Ref<CameraMovement> camera = CameraMovement::Instance;
    // Seven seconds into a knock the view is wide just the first time. Both times it has to return
    // to its size and to the hero, with the bee free.
    for (const bool isFirst : {true, false}) {
        Begin("Knock");
        Play(7);
        EXPECT_EQ(camera->orthographicSize > 10, isFirst);
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_FLOAT_EQ(camera->orthographicSize, 6.6f);
        EXPECT_EQ(camera->targetT, player->node);
        EXPECT_FALSE(bee->isFreezed);
    }
}

TEST_F(GreatWall, OnePlaceHoldsTheRopeAndTheWellWantsMore) {
    int finds = 0;
    for (const char* place : {"SearchHay", "SearchTree", "SearchChest", "SearchUrn", "SearchBarrel"}) {
        Use(place);
        // Counts the rope and clears the flag in one step, so a second place that held one would
        // be counted too.
        finds += std::exchange(well->isRope, false);
        EXPECT_FALSE(At(place)->Get<Collider>()->Enabled()) << place;
    }
    EXPECT_EQ(finds, 1);
    // The flag was cleared by hand, but the rig he put on with the find stays.
    EXPECT_EQ(player->skeletonAnimation->node, At("WithRope"));

    well->isRope = true;
    // With the rope but no bucket he must not vanish into the well.
    Use("ClimbIn");
    EXPECT_TRUE(player->node->Active());
}

TEST_F(GreatWall, TheRopeFoundAfterTheBucketKeepsHisRig) {
    Begin("PlayBuckets");
    WinTheBucket();
    // The rope is put in both places, whatever the deal was, because the urn and the tree use
    // different trigger types.
    The<RopeSearchTriggerWall>("SearchUrn")->isRope = true;
    The<RopeSearchTreeTriggerWall>("SearchTree")->isRope = true;
    for (const char* place : {"SearchUrn", "SearchTree"}) {
        well->isRope = false;
        Use(place);
        EXPECT_TRUE(well->isRope);
        EXPECT_EQ(player->skeletonAnimation->node, At("WithBucket"));
    }
}

TEST_F(GreatWall, AMissOrAReopeningHidesAllThreeApplesAgain) {
    const auto expectANewGame = [&] {
        AwaitTheShuffle();
        EXPECT_EQ(game->appleCount, 0);
        EXPECT_EQ(std::ranges::count(game->bucketArray, true, &BucketsPuzzleWall::Bucket::HoldsApple), 3);
        for (int place = 0; place < BucketsPuzzleWall::kPlaces; ++place) {
            const BucketsPuzzleWall::Bucket& bucket = game->bucketArray[place];
            // The array is kept in the order of the places, so after a shuffle a bucket's index
            // must match its position.
            EXPECT_EQ(bucket.transform->LocalPosition(), game->bucketPosArray[place]);
            EXPECT_EQ(bucket.imageT->LocalPosition(), Vec2(0));
            // The drawing order goes by row: places 0 and 1 share one, 2 to 4 the next, and the
            // rest the last.
            EXPECT_EQ(bucket.canvas->sortingOrder, place < 2 ? 20001 : place < 5 ? 20004 : 20007);
        }
    };
    Begin("PlayBuckets");
    Lift(true);
    Lift(true);
    EXPECT_EQ(game->appleCount, 2);
    // A miss after two apples costs both, so the count goes from 2 to 0 and three are hidden
    // again.
    Lift(false);
    expectANewGame();

    Lift(true);
    // Leaves in the middle of a game with one apple found, which must not be carried into the
    // next.
    game->Close();
    ASSERT_TRUE(PlayUntilHeroRests());
    Begin("PlayBuckets");
    expectANewGame();

    // Two apples and a miss, then one and a close, have not earned the bucket.
    EXPECT_FALSE(well->isBucket);
    WinTheBucket();
    EXPECT_TRUE(well->isBucket);
    EXPECT_FALSE(At("PlayBuckets")->Active());
}

}  // namespace
