/*
 * Gives the hero orders in a built level and checks where he ends up, how he moves and whether the
 * order's object is acted on. One parameterised test runs a table of orders, each against a hero
 * first put into a given state, and reads the lever's count both right after the order and once
 * there was time to walk. The tests after it follow single stories through time: a run that
 * outlives a new order, a scripted walk that replaces an ordered one, and footsteps that change
 * with the ground.
 */
#include "Tests/Scripts/Level.h"

namespace {

/// Counts how often it is acted on.
struct Lever final : Component, IActionObject {
    bool hides = true;
    int pulls = 0;

    bool GetisHide() const override { return hides; }
    void StartAction() override { ++pulls; }
};

enum class Hero { Standing, Walking, Frozen };
// Hiding and Instant are the same Lever with a different `hides`; None passes null, so the lever
// must stay unpulled.
enum class Object { None, Hiding, Instant };
// AtOnce expects one pull before another frame is played, OnArrival none by then and one after 2
// s.
enum class Acts { Never, AtOnce, OnArrival };

struct Order {
    const char* name;
    Hero hero;
    Object object;
    bool isCutscene;
    std::optional<Vec2> point;
    float endX;
    Acts acts;
};

// GoogleTest finds this by the argument's type, and PrintToStringParamName makes the test's name
// from it, so each `name` must be unique and hold only letters and digits.
void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

constexpr Vec2 kHere{0, 0};
constexpr Vec2 kThere{2, 0};
// Also the goal a walking hero already has, which makes SameGoal a repeated order.
constexpr Vec2 kAhead{-3, 0};

const Order kOrders[] = {
    {"FrozenInstantObject", Hero::Frozen, Object::Instant, false, kThere, 0, Acts::AtOnce},
    {"FrozenHidingObject", Hero::Frozen, Object::Hiding, false, kThere, 0, Acts::Never},
    {"FrozenWalk", Hero::Frozen, Object::None, false, kThere, 0, Acts::Never},
    {"CutsceneObject", Hero::Frozen, Object::Hiding, true, kThere, 2, Acts::OnArrival},
    {"CutsceneWalk", Hero::Frozen, Object::None, true, kThere, 2, Acts::Never},
    {"Stop", Hero::Walking, Object::Hiding, false, std::nullopt, 0, Acts::Never},
    {"SameGoal", Hero::Walking, Object::Hiding, false, kAhead, -3, Acts::OnArrival},
    {"NewGoal", Hero::Walking, Object::Hiding, false, kThere, 2, Acts::OnArrival},
    {"AlreadyThere", Hero::Standing, Object::Hiding, false, kHere, 0, Acts::AtOnce},
    {"InstantObjectIsWalkedTo", Hero::Standing, Object::Instant, false, kThere, 2, Acts::OnArrival},
};

struct NewPathTest : Level, testing::WithParamInterface<Order> {};

TEST_P(NewPathTest, SendsHimOrNot) {
    const Order& order = GetParam();
    BuildLevel();
    const Ref<Lever> lever = Node::Create("Lever")->Add<Lever>();
    lever->hides = order.object == Object::Hiding;
    // No frame is played between this order and the tested one, so he is still at 0 when Stop
    // cancels it.
    if (order.hero == Hero::Walking) player->NewPath(kAhead);
    if (order.hero == Hero::Frozen) player->Freez();

    player->NewPath(order.point, order.object == Object::None ? nullptr : lever.Get(), order.isCutscene);
    // The bool compares as 0 or 1, so a second pull fails as well.
    EXPECT_EQ(lever->pulls, order.acts == Acts::AtOnce);
    Play(2);
    EXPECT_EQ(lever->pulls, order.acts != Acts::Never);
    EXPECT_NEAR(player->node->Position().x, order.endX, 0.01);
    EXPECT_FALSE(player->isMove);
}

INSTANTIATE_TEST_SUITE_P(Orders, NewPathTest, testing::ValuesIn(kOrders), testing::PrintToStringParamName());

using PlayerTest = Level;

TEST_F(PlayerTest, RunsOnThroughANewOrderUntilHeArrives) {
    BuildLevel();
    player->NewPath(Vec2(-9, 0));
    player->Run();
    player->NewPath(Vec2(9, 0));
    Play(1);
    EXPECT_NEAR(player->node->Position().x, Player::kRunSpeed, 0.1);
    EXPECT_EQ(player->skeletonAnimation->Current(1).Name(), "run");
    EXPECT_TRUE(player->FacesRight());

    // The last check measures from 9, so it means nothing unless he has arrived.
    ASSERT_TRUE(PlayUntilHeroRests());
    player->canRun = false;
    player->NewPath(Vec2(0, 0));
    player->Run();
    Play(1);
    EXPECT_NEAR(player->node->Position().x, 9 - Player::kWalkSpeed, 0.1);
}

TEST_F(PlayerTest, StaysWhereAScriptLeftHimAndTheBeeCatchesUp) {
    BuildLevel();
    // This order is still open when the script takes over; after UnFreez he must not take it up
    // again.
    player->NewPath(Vec2(-9, 0));
    const RoutineHandle walk = player->StartRoutine(player->C_MoveTowards(Vec2(4, 1)));
    ASSERT_TRUE(PlayUntil([&] { return !walk; }, 2.2f));
    EXPECT_TRUE(player->isFreezed);

    player->UnFreez();
    Play(3);
    EXPECT_EQ(player->node->Position(), Vec2(4, 1));
    EXPECT_FALSE(player->isMove);
    EXPECT_EQ(bee->node->Position(), At("BeeTarget")->Position());
    EXPECT_TRUE(bee->FacesRight());
}

TEST_F(PlayerTest, StepsFollowTheGroundAndHisSkeleton) {
    // A reach on his way draws taps like ground but has no surface of its own to give.
    BuildLevel(R"(
Bridge: {prefab: Shared/band, surface: wood, edgeRadius: 1, points: [[1000, 0], [1500, 0]]}
Reach: {prefab: Shared/reach, box: [500, -150, 700, 50]}
Double: {rig: Shared/hero, active: false})");
    const auto steps = The<FootstepsSound>("Hero");
    player->SkeletonAnimationChange(The<Skeleton>("Double"));
    player->NewPath(Vec2(14, 0));
    EXPECT_TRUE(PlayUntil([&] { return steps->node->Get<AudioSource>()->IsPlaying(); }, 1));
    EXPECT_EQ(steps->surface, FootstepsSound::Surface::grass);
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(steps->surface, FootstepsSound::Surface::wood);
}

}  // namespace
