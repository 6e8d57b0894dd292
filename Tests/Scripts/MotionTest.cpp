/*
 * Checks movement over time: the easing curves by their values, then tweens, the camera with its
 * parallax layer, scenery animation, a rope and a lamp in small built levels. Scene text gives
 * positions in hundredths of a unit with y pointing down, so [300, -500] is (3, 5) in the world.
 */
#include "Tests/Scripts/Level.h"

namespace {

TEST(EasingTest, CurvesPassThroughTheirLandmarks) {
    using namespace Easing;
    // InQuart at one half is 0.5 to the fourth power, 0.0625. The Back curves are mostly taken
    // where they swing farthest, a tenth outside 0 to 1. InOutSine at 2 shows that the input is
    // not clamped, as half of 1 minus the cosine of a full turn is 0.
    const struct {
        Ease curve;
        float x, y;
    } landmarks[] = {{InSine, 0.5f, 0.2929f}, {OutSine, 0.5f, 0.7071f}, {InOutSine, 0.25f, 0.1464f},
                     {InOutSine, 2, 0},       {InQuart, 0.5f, 0.0625f}, {OutQuart, 0.5f, 0.9375f},
                     {InBack, 0.42f, -0.1f},  {OutBack, 0.58f, 1.1f},   {InOutBack, 0.241f, -0.1f},
                     {InOutBack, 0.5f, 0.5f}, {InOutBack, 0.759f, 1.1f}};
    for (const auto& [curve, x, y] : landmarks) {
        EXPECT_NEAR(curve(x), y, 2e-4) << x;
        EXPECT_NEAR(curve(0), 0, 1e-6);
        EXPECT_NEAR(curve(1), 1, 1e-6);
    }
    EXPECT_NEAR(Pulse(0.125f, 2), 1, 1e-6);
    // The curve gives 1.1 here, so 10 plus 1.1 times 10 makes 21.
    EXPECT_NEAR(GetOutBack(Vec2(0, 10), Vec2(0, 20), 0.58f).y, 21, 1e-3);
    EXPECT_EQ(Function(0.3f, FunctionType::OutSine), OutSine(0.3f));
    // An unknown type gives the input back unchanged.
    EXPECT_EQ(Function(0.3f, static_cast<FunctionType>(9)), 0.3f);
}

using MotionTest = Level;

TEST_F(MotionTest, TweensTakeTheirWayAndLandExactly) {
    BuildLevel("Stone: {sprite: Shared/ui#star, angle: 10}");
    const Ref<Node> stone = At("Stone");
    const auto sprite = The<SpriteRenderer>("Stone");
    player->StartRoutine(C_Turn(stone, 10, 1));
    player->StartRoutine(C_CurvedMove(stone, {4.1f, 0}, {0, 2}, 1));
    player->StartRoutine(C_AlphaChange(sprite, 0.3f, 1, Easing::InSine));
    player->StartRoutine(C_ScaleChange(stone, 0.7f, 0));
    // A duration of 0 has to take effect within the call, before a frame has passed.
    EXPECT_EQ(stone->LocalScale(), Vec2(0.7f));

    Frames(29);
    EXPECT_NEAR(DeltaAngle(0, stone->LocalAngle()), 0, 0.01);
    // About halfway, a control point at height 2 lifts a quadratic curve to 2 * 0.5 * 0.5 * 2 = 1.
    EXPECT_NEAR(stone->Position().y, 1, 0.01);
    Play(1);
    // Compared exactly, because a tween must end on its target and not on the last eased value
    // near it.
    EXPECT_EQ(stone->LocalAngle(), 10);
    EXPECT_EQ(stone->Position(), Vec2(4.1f, 0));
    EXPECT_EQ(sprite->Alpha(), 0.3f);

    player->FaceRight();
    player->StartRoutine(C_ItemMoveInHand(stone, At("Hand"), Vec2(0), 0, 0.3f));
    Play(0.5f);
    // The item has to follow the moving hand, so it is compared with where the bone is now.
    EXPECT_LT(Distance(stone->Position(), player->skeletonAnimation->BoneToWorld("hand-near").origin), 1e-4);
}

TEST_F(MotionTest, TheCameraKeepsToItsLimitsAndTheLayersToTheCamera) {
    BuildLevel(R"(
Hills: {ParallaxEffect: {multiplier: .5}}
Vista: {at: [800, 0], circle: 300, CameraSmoothZoomZone: {orthographicSize: 9, bottom: 5, top: 5}})");
    const Ref<CameraMovement> camera = CameraMovement::Instance;
    camera->right = 4;
    player->NewPath(Vec2(8, 0));
    Play(1);
    // Checked while the camera is still moving: a layer placed before the camera's step would lag
    // by a frame.
    EXPECT_FLOAT_EQ(At("Hills")->Position().x, camera->node->Position().x / 2);
    Play(9);
    // The hero stands at x 8, but the limit holds the camera at 4. The zone's bottom and top are
    // both 5, which pins its height.
    EXPECT_LT(Distance(camera->node->Position(), Vec2(4, 5)), 0.01);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 9, 0.01);

    player->node->SetPosition({0, 0});
    Play(0.1f);
    // Out of the zone, the size and limits from before it must return.
    EXPECT_EQ(camera->orthographicSize, 6.6f);
    EXPECT_EQ(camera->top, 3);
}

TEST_F(MotionTest, SceneryQueuesItsExitBehindItsEntry) {
    BuildLevel(R"(
Bush:
  at: [300, 0]
  circle: 40
  InteractiveObject: {enterLeftSequence: cheer, staySequence: sit, exitRightSequence: wave, idleSequence: idle1}
  children: {Leaves: {rig: Shared/hero}})");
    player->NewPath(Vec2(6, 0));
    // Begins with an empty name so that back() has something to compare with from the first frame.
    List<std::string> played{""};
    PlayUntil([&] {
        const std::string name = The<Skeleton>("Leaves")->Current(0).Name();
        if (name != played.back()) played.push_back(name);
        return name == "idle1";
    });
    // He crosses the bush faster than its entry plays, so the exit waits behind it and the staying
    // animation is left out.
    EXPECT_EQ(played, (List<std::string>{"", "cheer", "wave", "idle1"}));
}

TEST_F(MotionTest, ARopeSagsAndALightAlternates) {
    BuildLevel(R"(
Line: {LineRenderer: {}, Rope: {StartPoint: [-300, -500], EndPoint: [300, -500]}}
Lamp: {Light2D: {}, LightAnimation: {intensityAnim: true, intensity: [.2, .9], intensityPause: 1}})");
    EXPECT_EQ(The<Light2D>("Lamp")->intensity, 0.2f);
    Play(1.5f);
    EXPECT_EQ(The<Light2D>("Lamp")->intensity, 0.9f);

    const List<Vec2>& rope = The<LineRenderer>("Line")->points;
    EXPECT_EQ(rope.front(), Vec2(-3, 5));
    // The far end is allowed a small error, while the near end has to be exact.
    EXPECT_LT(Distance(rope.back(), Vec2(3, 5)), 0.1);
    // The rope hangs between ends at height 5, and this inner point must sag more than 1.5 below
    // them.
    EXPECT_LT(rope[17].y, 3.5);
}

}  // namespace
