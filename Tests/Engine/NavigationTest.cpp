/*
 * Checks path finding over walkable edge colliders and the follower that walks the paths. The
 * fixture lays out a ground, a ladder up to a loft and a shore whose bridge starts switched off.
 * Send moves the goal and searches at once, while walking and arrival need frames to pass.
 */
#include "Tests/Support/Stage.h"

namespace {

/// Counts its arrivals.
class CountingFollower final : public PathFollower {
public:
    int arrivals = 0;

    void OnTargetReached() override { ++arrivals; }
};
COMPONENT(CountingFollower);

class NavigationTest : public Stage {
protected:
    NavigationTest() {
        Build(R"(
Ground: {EdgeCollider: {walkable: true, points: [[-10, 0], [0, 0], [10, 0]]}}
Ladder: {EdgeCollider: {walkable: true, points: [[5, -2], [5, 4]]}}
Loft: {EdgeCollider: {walkable: true, points: [[-5, 4.1], [8, 4.1]]}}
Bridge: {active: false, EdgeCollider: {walkable: true, points: [[10.1, 0], [20, 0]]}}
Shore: {EdgeCollider: {walkable: true, points: [[20, 0], [30, 0]]}}
Fence: {EdgeCollider: {points: [[-5, 0], [-5, 4]]}}
Goal: {}
Walker: {CountingFollower: {}, DestinationSetter: {target: Goal}}
)");
        walker = At("Walker")->Get<CountingFollower>();
        Frames();
    }

    void Send(Vec2 to) {
        At("Goal")->SetPosition(to);
        walker->SearchPath();
    }

    Ref<CountingFollower> walker;
};

TEST_F(NavigationTest, PathsFollowTheBandsThatAreOnToTheNearestReachablePoint) {
    const List<Vec2> path = Navigation::FindPath({-4, 0}, {-4, 6});
    float length = 0;
    for (int i = 1; i < path.Count(); ++i) length += Distance(path[i - 1], path[i]);
    // Right along the ground from x = -4 to the ladder at 5, up about 4, then back left along the
    // loft. Fence is not walkable and does not block, and the 0.1 gap between ladder and loft is
    // bridged.
    EXPECT_NEAR(length, 9 + 4 + 9, 0.2f);
    EXPECT_LT(Distance(path.back(), {-4, 4.1f}), 0.1f);

    // With the bridge off the ground ends at x = 10, the closest the walker can get to 25.
    EXPECT_EQ(Navigation::NearestReachable({0, 0}, {25, 0}), Vec2(10, 0));
    At("Bridge")->SetActive(true);
    EXPECT_EQ(Navigation::NearestReachable({0, 0}, {25, 1}), Vec2(25, 0));
}

TEST_F(NavigationTest, AWalkerBesideTheBandNeverStepsBackAndArrivesOnce) {
    walker->node->SetPosition({-0.2f, 0.4f});
    Send({-6.2f, 1});
    const double began = Time::Now();
    while (walker->HasPath() && Time::Now() < began + 3) {
        // Ground has a point at x = 0, just behind the walker. A path that began there would first
        // send it right.
        EXPECT_LT(walker->DesiredVelocity().x, -2);
        Frames();
    }
    // The 6 units in 2 s correspond to a speed of 3.
    EXPECT_NEAR(Time::Now() - began, 2, 0.1);
    Frames(5);
    EXPECT_LT(Distance(walker->node->Position(), {-6.2f, 0}), 1e-4f);
    EXPECT_EQ(walker->arrivals, 1);
}

TEST_F(NavigationTest, WhereItStandsIsReachedWithoutMovingAndNotInsideTheSearch) {
    walker->node->SetPosition({3, 9});
    Send({3, 9});
    // The search itself must not call OnTargetReached, so a caller is not re-entered; the arrival
    // comes with a later frame.
    EXPECT_EQ(walker->arrivals, 0);
    Frames(3);
    EXPECT_EQ(walker->arrivals, 1);
    EXPECT_EQ(walker->node->Position(), Vec2(3, 9));
}

TEST_F(NavigationTest, ARescanRedirectsOnlyThoseUnderWay) {
    Send({25, 0});
    Play(1);
    At("Bridge")->SetActive(true);
    Navigation::Rescan();
    // The walker was heading for the ground's end at x = 10 and can pass 21 only on a new path
    // over the bridge.
    ASSERT_TRUE(PlayUntil([&] { return walker->node->Position().x > 21; }));

    // Without a path a rescan must not set it walking again, although Goal is still at 25.
    walker->ClearPath();
    Navigation::Rescan();
    Play(3);
    EXPECT_LT(walker->node->Position().x, 22);
    EXPECT_EQ(walker->arrivals, 0);
}

}  // namespace
