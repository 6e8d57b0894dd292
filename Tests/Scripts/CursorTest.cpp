/*
 * Tests what the pointer reports and does for mouse, touch and gamepad. Most tests build the same
 * small level with Begin, take a device with Take, and then move or click at world points. The
 * others push raw input events or call the cursor directly, to check its holds, the change between
 * devices and the sensitivity.
 */
#include "Scripts/GameManager/SystemEventManager.h"
#include "Scripts/Misc/Cursor/MultiplatformCursor.h"
#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Tests/Scripts/Level.h"
#include "Tests/Support/PushedEvents.h"
#include "Tests/Support/VirtualPad.h"

namespace {

using Device = Hands::Device;

/// A zone around the hero, one far from him, and buttons over the near one and over the band.
constexpr const char* kObjects = R"(
Near: {prefab: Shared/action, at: [0, 0], box: [400, 600], ActionObject: {}}
Far: {prefab: Shared/action, at: [700, 0], box: [200, 600], ActionObject: {}}
Signs:
  Canvas: {mode: World}
  children:
    OverNear: {at: [100, 0], size: [100, 100], Image: {}, Button: {}}
    OverBand: {at: [-500, 0], size: [100, 100], Image: {}, Button: {}}
    Locked: {at: [-700, 0], size: [100, 100], Image: {}, Button: {interactable: false}}
)";

// Holds the level, the two cursor objects and the hands that drive them. Begin must run before
// cursor or mover is used, unless a test sets them itself, and clicks counts presses of OverBand
// alone.
class CursorTest : public Level {
protected:
    void Begin() {
        BuildLevel(kObjects);
        Play(.2f);
        cursor = PlayerCursor::Instance;
        mover = MultiplatformCursor::Instance;
        const Ref<Button> button = At("OverBand")->Get<Button>();
        button->onClick.Add(button, [this] { ++clicks; });
    }

    Hands& Take(Device device) {
        // Emplacing drops the former device before the new one is made, so two are not plugged in
        // together.
        return hands.emplace(device, [this] { Frames(); });
    }
    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

    int IndexAt(Vec2 world) {
        // The index is read after the move, as it depends on what lies under the pointer.
        hands->MoveTo(OnScreen(world));
        return cursor->CurrentCursorIndex();
    }

    void Click(Vec2 world, Hands::Target target, int times = 1) {
        EXPECT_TRUE(hands->MoveTo(OnScreen(world)));
        // Two times give two full presses and releases at one spot, which is how a run is asked
        // for.
        while (times-- > 0) {
            hands->Press(target);
            hands->Release();
        }
        Frames(8);
    }

    Ref<PlayerCursor> cursor;
    Ref<MultiplatformCursor> mover;
    std::optional<Hands> hands;
    int clicks = 0;
};

// The level's 100 units are 1 in world space, so {1, 0} lies on OverNear and inside the box of
// Near. There the object wins with 1; under an overlay the object drops out and the button gives
// -1. {-7, 0} is on the locked button, which does not count, so the band gives 2 until the hero is
// frozen.
TEST_F(CursorTest, ObjectsComeBeforeControlsAndControlsBeforeBands) {
    Begin();
    Take(Device::Mouse);
    const struct {
        Vec2 point;
        int free, frozen, underOverlay;
    } cases[] = {
        {{-1, 0}, 1, 1, 0}, {{1, 0}, 1, 1, -1}, {{-5, 0}, -1, -1, -1},
        {{-7, 0}, 2, 0, 0}, {{7, 0}, 2, 0, 0},  {{-5, 5}, 0, 0, 0},
    };
    for (const auto& each : cases) EXPECT_EQ(IndexAt(each.point), each.free) << each.point.x;
    cursor->CanvasCast(true);
    for (const auto& each : cases) EXPECT_EQ(IndexAt(each.point), each.underOverlay) << each.point.x;
    // The overlay has to be lifted before the frozen column is checked, or its hold would decide
    // the results.
    cursor->CanvasCast(false);
    player->Freez();
    for (const auto& each : cases) EXPECT_EQ(IndexAt(each.point), each.frozen) << each.point.x;
}

// The box reaches 2 units down from its centre and the marker lies at 3.5, so a hit there can come
// only from the marker.
TEST_F(CursorTest, AShownMarkerIsTappedForItsObjectWhereverItsBoxLies) {
    BuildLevel(R"(
Here: {prefab: Shared/action, at: [0, 0], box: [400, 400], marker: [0, -350], ActionObject: {}}
There: {prefab: Shared/action, at: [700, 0], box: [200, 400], marker: [700, -350], ActionObject: {}}
)");
    // Time for the marker of the near object to appear before the pointer is put on it.
    Play(1.5f);
    cursor = PlayerCursor::Instance;
    Take(Device::Mouse);
    const Vec2 marker = At("Here")->Find("Marker")->Position();
    EXPECT_EQ(IndexAt(marker), PlayerCursor::kOverObject);
    EXPECT_EQ(IndexAt(marker + Vec2(1.5f, 0)), PlayerCursor::kOverNothing) << "only the marker, not the air around it";
    EXPECT_NE(IndexAt(At("There")->Find("Marker")->Position()), PlayerCursor::kOverObject) << "hidden while the hero is away";

    player->Freez();
    Play(1.5f);
    EXPECT_EQ(IndexAt(marker), PlayerCursor::kOverNothing) << "hidden while the hero is busy";
}

TEST_F(CursorTest, EveryDeviceClicksOnceWalksRunsAndZooms) {
    Begin();
    const Ref<PathFollower> follower = player->node->Get<PathFollower>();
    for (const Device device : {Device::Mouse, Device::Touch, Device::Gamepad}) {
        SCOPED_TRACE(static_cast<int>(device));
        Take(device);
        Click({-5, 0}, Hands::Target::UI);
        // The exchange also sets the count back to 0, so each device has to make its own click.
        EXPECT_EQ(std::exchange(clicks, 0), 1);
        EXPECT_FALSE(player->isMove);
        // The icons are expected to be hidden for touch and shown for the other two.
        EXPECT_EQ(At("Icons")->Active(), device != Device::Touch);

        // Two taps must make the hero run to 4, and a single one must make him walk back to -3.
        for (const auto& [x, taps, speed] : {std::tuple(4.0f, 2, Player::kRunSpeed), {-3.0f, 1, Player::kWalkSpeed}}) {
            // The pause keeps these taps apart from the ones before, since their number decides
            // between running and walking.
            Play(2);
            Click({x, 0}, Hands::Target::World, taps);
            Play(.5f);
            // The speed is checked half a second in, while he is still on his way.
            EXPECT_EQ(follower->maxSpeed, speed);
            EXPECT_TRUE(PlayUntilHeroRests());
            EXPECT_NEAR(player->node->Position().x, x, .2f);
        }

        hands->Zoom(true);
        Play(1);
        EXPECT_TRUE(cursor->isZoom());
        hands->Zoom(false);
        Play(3);
        EXPECT_FALSE(cursor->isZoom());
    }
}

// Opening and closing the menu must not lift the overlay's hold, so the world has no pointer after
// the first part. The load then drops the overlay's hold while the menu is open, which shows only
// when the menu closes and the pointer comes back.
TEST_F(CursorTest, ASceneLoadEndsAnOverlaysHoldButNotTheMenus) {
    Begin();
    cursor->CanvasCast(true);
    cursor->MenuCast(true);
    cursor->MenuCast(false);
    EXPECT_FALSE(cursor->WorldHasPointer());

    cursor->MenuCast(true);
    // The event is raised by hand, so its listeners run without a real load.
    Scenes::onSceneLoaded(Scenes::Active());
    EXPECT_FALSE(cursor->WorldHasPointer());
    cursor->MenuCast(false);
    EXPECT_TRUE(cursor->WorldHasPointer());
}

TEST_F(CursorTest, TheStickSteersWithinThePaddingAtAnyFrameRate) {
    Begin();
    Take(Device::Gamepad);
    for (const float fps : {3.0f, 30.0f, 240.0f}) {
        frameSeconds = 1 / fps;
        // The setting grows with the frame rate, from 0.0125 at 3 frames a second to 1 at 240.
        mover->SetSensitivity(fps / 240);
        EXPECT_TRUE(hands->MoveTo({1, 719})) << fps;
        EXPECT_TRUE(hands->MoveTo({333, 444})) << fps;
        // This corner is out of reach: the move reports failure and the pointer rests at 1250, 30.
        EXPECT_FALSE(hands->MoveTo({1279, 1})) << fps;
        EXPECT_EQ(cursor->ScreenPoint(), Vec2(1250, 30)) << fps;
    }
}

TEST_F(CursorTest, ThePointerIsCarriedFromOneDeviceToTheNext) {
    Begin();
    std::string announced;
    SystemEventManager::OnControlsChanged.Add(
        mover, [&](const std::string& scheme, const std::string& model) { announced += scheme + ":" + model + " "; });
    // The locked sign serves as the slider's node, so its being active shows whether the slider is
    // shown.
    mover->sensitivitySliderGO = At("Locked");
    Push::MouseMove({200, 300});
    VirtualPad pad(true);
    Frames();
    pad.SetLeftStick({1, 0});
    Play(.25f);
    // A quarter second at full tilt carries the pointer 300 pixels, from 200 to 500, starting
    // where the mouse had left it.
    EXPECT_NEAR(Distance(cursor->ScreenPoint(), {500, 300}), 0, 1);
    EXPECT_TRUE(At("Locked")->Active());

    // The mouse event still names the old place, but the pointer has to stay where the stick
    // brought it.
    Push::MouseButton({200, 300}, SDL_BUTTON_MIDDLE, true);
    Frames(3);
    EXPECT_NEAR(Distance(cursor->ScreenPoint(), {500, 300}), 0, 1);
    EXPECT_FALSE(At("Locked")->Active());
    // One announcement for each change, and the keyboard and mouse come with an empty model.
    EXPECT_EQ(announced, "Gamepad:PS Keyboard&Mouse: ");
}

TEST_F(CursorTest, TheDirectionalPadLeadsToAControlAndUnpluggingDoesNotClickIt) {
    Begin();
    Push::MouseMove(OnScreen({-9, 0}));
    // Kept in an optional so that it can be unplugged in the middle of the test.
    std::optional<VirtualPad> pad(std::in_place);
    Frames();
    pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Frames(3);
    pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frames(3);
    const Ref<Button> button = At("OverBand")->Get<Button>();
    // From -9 the way right passes the locked sign at -7, and the press lands on OverBand at -5.
    EXPECT_EQ(button->Target()->stateTint, button->pressTint);

    // The pad goes while A is still held: the button must lose its press tint without counting a
    // click.
    pad.reset();
    Frames(3);
    EXPECT_NE(button->Target()->stateTint, button->pressTint);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CursorTest, ASchemeChangeBeforeTheVirtualMouseExistsIsHarmless) {
    // A bare scene without Begin, so that the finger is the first input and comes before any frame
    // the test asks for.
    Build("{Eye: {Camera: {}}, Speed: {}, Cursor: {prefab: Shared/cursor, speedSetting: Speed}}");
    Push::Finger(SDL_FINGERDOWN, 1, {320, 180});
    Frames(3);
    EXPECT_EQ(PlayerCursor::Instance->ScreenPoint(), Vec2(320, 180));
}

TEST_F(CursorTest, SensitivityStaysInRangeAndIsStoredAtQuit) {
    // Stored before the level is built, so that the cursor starts with a value far out of range.
    Preferences::SetFloat("Sensitivity", 1e9f);
    Begin();
    EXPECT_EQ(mover->sensitivity, 2000);
    mover->SetSensitivity(-1);
    EXPECT_EQ(mover->sensitivity, 800);
    mover->SetSensitivity(.5f);
    // The setting is a share of the range from 800 to 2000, so .5 is 800 + 600 = 1400. That speed,
    // not the share, is what is stored at quit.
    EXPECT_EQ(mover->GetSensitivity(), .5f);
    Lifecycle::BroadcastQuit();
    EXPECT_EQ(Preferences::GetFloat("Sensitivity"), 1400);
}

}  // namespace
