/*
 * Plays tiny levels, each built from a block of text inside its test, and checks what the hero can
 * tap and what follows from it. A test sets up the level, acts through taps or direct calls, lets
 * game time pass and then reads the state of the nodes. Steps build on one another, so the waits
 * between them are part of what is tested.
 */
#include "Tests/Scripts/Level.h"

namespace {

using InteractionTest = Level;

TEST_F(InteractionTest, AZoneOffersItselfOnlyToAFreeHeroInside) {
    BuildLevel(R"(
Near: {prefab: Shared/zone, at: [100, -100]}
Always: {prefab: Shared/zone, at: [100, -100], ShowActionObjectBee: {isHide: false}}
Far: {prefab: Shared/zone, at: [900, -100]})");
    // Gives 1.1 seconds for a change to settle, then joins the names of the tappable zones in list
    // order, so "NearAlways" also says that Far is not offered. The marker must agree with the
    // collider each time.
    const auto offered = [&] {
        Play(1.1f);
        std::string names;
        for (const char* name : {"Near", "Always", "Far"}) {
            const bool tappable = At(name)->Child(0)->Get<Collider>()->Enabled();
            EXPECT_EQ(At(name)->Find("Marker")->Active(), tappable) << name;
            if (tappable) names += name;
        }
        return names;
    };
    EXPECT_EQ(offered(), "NearAlways");
    player->Freez();
    EXPECT_EQ(offered(), "Always");
    player->UnFreez();
    EXPECT_EQ(offered(), "NearAlways");

    // The hero leaves while Near is inactive, so Near must not come back still believing that he
    // is inside.
    At("Near")->SetActive(false);
    player->node->SetPosition({9, 0});
    At("Near")->SetActive(true);
    EXPECT_EQ(offered(), "Far");
}

TEST_F(InteractionTest, AMarkerPulsesThroughFramesLongerThanItsBeat) {
    BuildLevel("Stone: {prefab: Shared/action, ActionObject: {}, children: {Marker: {ActiveAreaIcon: {seconds: .1}}}}");
    frameSeconds = Time::kMaxDelta;
    Frames();
    const Vec2 before = At("Ring")->LocalScale();
    Frames();
    // The size differs by 0.2 from one long frame to the next, in either direction, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(At("Ring")->LocalScale().x - before.x), 0.2, 1e-4);
}

TEST_F(InteractionTest, ATapOpensAPuzzleAndItsButtonClosesIt) {
    BuildLevel(R"(
Door: {prefab: Shared/zone, at: [300, -200], PuzzleTrigger: {puzzle: Lock, targetTransform: [200, 0]}}
Lock: {prefab: Shared/overlay, Puzzle: {closeButton: Close, openAC: Shared/puzzle-open}})");
    const auto puzzle = The<Puzzle>("Lock");
    EXPECT_FALSE(puzzle->puzzleGO->Active());

    Tap("Door");
    ASSERT_TRUE(PlayUntil([&] { return puzzle->puzzleGO->Active(); }, 1));
    EXPECT_NEAR(player->node->Position().x, 2, 0.01);
    const Vec2 close = puzzle->closeButton->node->Position();
    Tap(close);
    Play(2.5f);
    EXPECT_EQ(puzzle->canvasGroup->alpha, 1) << "a tap during the fade must not reach it";

    Tap(close);
    // Closing takes time: he is still frozen right after the tap and must be free within 1.2
    // seconds.
    EXPECT_TRUE(player->isFreezed);
    ASSERT_TRUE(PlayUntilHeroRests(1.2f));
    EXPECT_FALSE(puzzle->puzzleGO->Active());
    EXPECT_FALSE(PlayerCursor::Instance->IsCanvasCast());
}

TEST_F(InteractionTest, AnActivityHidesTheHeroAndBringsHimBack) {
    BuildLevel(R"(
Swing: {rig: Shared/hero}
Seat:
  prefab: Shared/zone
  at: [0, -400]
  Activity: {activitySA: Swing, activityAnimation: cheer, moveTargetT: [200, 0], isRightLook: true})");
    Tap("Seat");
    ASSERT_TRUE(PlayUntil([&] { return !player->skeletonAnimation->node->Active(); }, 2));
    EXPECT_EQ(player->node->Position(), Vec2(2, 0));
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(player->node->Position(), Vec2(0, 0));
    EXPECT_TRUE(player->FacesRight() && The<Collider>("Seat")->Enabled());
}

TEST_F(InteractionTest, ABonusIsTakenEvenWhileTheHeroIsFrozen) {
    // Set before the level is built, because Taken must already be hidden at the start. Index 10
    // is the eleventh character, the 1 here; taking index 11 later sets the twelfth, and the saved
    // text grows to 17 characters.
    Preferences::SetString("Achievements", "00000000001");
    BuildLevel(R"(
Taken: {prefab: Shared/bonus, index: 10, at: [-500, -500]}
Fresh: {prefab: Shared/bonus, index: 11, at: [500, -500]})");
    EXPECT_FALSE(At("Taken")->Active());

    player->Freez();
    Tap("Fresh");
    EXPECT_FALSE(The<Bonus>("Fresh")->isReceived());
    Play(1);
    EXPECT_EQ(Preferences::GetString("Achievements"), "00000000001100000");
    EXPECT_FALSE(At("Fresh")->Active());
}

TEST_F(InteractionTest, EveryHintFitsEveryControlScheme) {
    BuildLevel(R"(
Hints:
  Help: {helpSAArray: "hint-*"}
  children:
    hint-$item: {prefab: Shared/hint, rig: Shared/hint-$item, repeat: {each: [tap, run, zoom]}})");
    const auto help = The<Help>("Hints");
    for (const Ref<Skeleton>& hint : help->helpSAArray) {
        for (const char* skin : {"Keyboard&Mouse", "Touch", "Joystick", "XR", "Gamepad_PS", "Gamepad_XBOX"}) {
            hint->SetSkin(skin);
        }
    }

    help->AlphaChange(help->helpSAArray[0], 1);
    Play(0.5f);
    help->AlphaChange(help->helpSAArray[1], 1);
    Play(1.1f);
    // The first hint was half way after 0.5 seconds and stays there for 1.1 more, so starting the
    // second fade ended the first.
    EXPECT_NEAR(help->helpSAArray[0]->Alpha(), 0.5, 0.03);
    EXPECT_EQ(help->helpSAArray[1]->Alpha(), 1);
}

}  // namespace
