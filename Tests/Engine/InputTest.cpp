/*
 * Pushes mouse, touch, keyboard and gamepad events and checks what the player's input makes of
 * them. The fixture enables one multi-tap action bound in three schemes, whose callbacks append S,
 * P or C to a string, so a whole gesture reads as a few letters. Tests push events, let frames or
 * seconds pass and then compare the string.
 */
#include "Tests/Support/PushedEvents.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/VirtualPad.h"

namespace {

constexpr const char* kActions = R"(
schemes: {Desk: [Keyboard, Mouse], Touch: [Touchscreen], Pad: [Gamepad]}
maps:
  Play:
    Tap:
      interaction: MultiTap(tapDelay=0.3)
      bindings: {Desk: [<Mouse>/leftButton], Touch: [<Touchscreen>/primaryTouch/tap], Pad: [<Gamepad>/rightTrigger]}
)";
constexpr Vec2 kHere{100, 100};
constexpr Vec2 kThere{500, 300};

class InputTest : public Stage {
protected:
    InputTest() {
        Build("Player: {PlayerInput: {}}");
        playerInput = At("Player")->Get<PlayerInput>();
        playerInput->SetActions(asset);
        (*asset)["Play"].Enable();
        tap.started.Add(playerInput, [this] { heard += "S"; });
        tap.performed.Add(playerInput, [this] { heard += "P"; });
        tap.canceled.Add(playerInput, [this] { heard += "C"; });
    }

    std::shared_ptr<ActionAsset> asset = std::make_shared<ActionAsset>("actions", kActions);
    // Refers into asset, which must therefore be declared above it so that it is constructed
    // first.
    InputAction& tap = (*asset)["Play"]["Tap"];
    Ref<PlayerInput> playerInput;
    std::string heard;
};

TEST_F(InputTest, EachPressOfABurstActsWhereThePointerWasAFrameBefore) {
    List<Vec2> presses;
    for (const Vec2 point : {kHere, kThere, kHere}) {
        Push::MouseButton(point, SDL_BUTTON_LEFT, true);
        Push::MouseButton(point, SDL_BUTTON_LEFT, false);
    }
    // All six events are queued before the first frame, yet each press must surface in a frame of
    // its own, after one in which the pointer already rested at that place. Otherwise hover state
    // would lag behind the press.
    for (int frame = 0; frame < 12; ++frame) {
        const Vec2 before = Input::MousePosition();
        Frames();
        if (!tap.WasPressedThisFrame()) continue;
        EXPECT_EQ(Input::MousePosition(), before);
        presses.push_back(before);
    }
    EXPECT_EQ(presses, (List<Vec2>{kHere, kThere, kHere}));
}

TEST_F(InputTest, MultiTap) {
    // Durations alternate between button down and button up, starting with down. A gap of .25 is
    // within the tapDelay of 0.3 and completes the double tap; .4 is too long, so the first tap is
    // cancelled and the second starts afresh. A hold of .7 is no tap and cancels too. After a
    // completed pair a third tap begins a new gesture, hence "SPSC". The closing 1 s lets whatever
    // is pending run out.
    const struct {
        List<float> downAndUpSeconds;
        const char* expected;
    } cases[] = {
        {{.05f, 1}, "SC"},
        {{.05f, .25f, .05f, 1}, "SP"},
        {{.05f, .4f, .05f, 1}, "SCSC"},
        {{.7f, .1f, .05f, 1}, "SCSC"},
        {{.05f, .1f, .7f, 1}, "SC"},
        {{.05f, .1f, .05f, .1f, .05f, 1}, "SPSC"},
    };
    for (const auto& [durations, expected] : cases) {
        heard.clear();
        for (bool down = true; const float seconds : durations) {
            Push::MouseButton(kHere, SDL_BUTTON_LEFT, std::exchange(down, !down));
            Play(seconds);
        }
        EXPECT_EQ(heard, expected) << testing::PrintToString(durations);
    }
}

TEST_F(InputTest, AShortStillTouchTapsOnReleaseEvenAcrossALongFrame) {
    const auto touch = [&](float seconds, Vec2 end) {
        heard.clear();
        Push::Finger(SDL_FINGERDOWN, 7, kHere);
        Play(seconds);
        // The touch binding is a tap, which is known only at release, so nothing may start while
        // the finger is down.
        EXPECT_EQ(heard, "");
        Push::Finger(SDL_FINGERUP, 7, end);
        Play(2);
        return heard;
    };
    // A drift of 5 per axis still counts as still. The lone tap starts the multi-tap and is
    // cancelled when no second one follows.
    EXPECT_EQ(touch(.1f, kHere + Vec2(5)), "SC");
    EXPECT_EQ(touch(.1f, kThere), "");
    EXPECT_EQ(touch(1, kHere), "");
    // Here the whole touch fits in one frame of the longest allowed length and must still count as
    // short.
    frameSeconds = Time::kMaxDelta;
    EXPECT_EQ(touch(frameSeconds, kHere), "SC");
}

TEST_F(InputTest, TheSchemeFollowsThePlayerAndNotEchoesOrDrift) {
    std::string schemes;
    playerInput->onControlsChanged.Add(playerInput,
                                       [&](PlayerInput& input) { schemes += input.CurrentControlScheme() + " "; });
    Push::Finger(SDL_FINGERDOWN, 1, kHere);
    // SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID; taking this one for
    // a real mouse would switch to Desk.
    SDL_Event echo{.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = 5, .y = 5}};
    SDL_PushEvent(&echo);
    Frames(3);
    Input::WarpMouse(kThere + Vec2(.4f));
    // Reports the warped position without its fraction, which is no movement by the player. Pads
    // that are merely connected must not switch the scheme either.
    Push::MouseMove(kThere);
    VirtualPad first;
    VirtualPad second(true);
    Frames(3);
    EXPECT_EQ(schemes, "Touch ");

    first.SetLeftStick({0, .5f});
    Frames(2);
    EXPECT_NEAR(Input::CurrentGamepad()->leftStick.y, .5f, .01f);
    second.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    Frames(2);
    EXPECT_EQ(Input::CurrentGamepad()->family, Gamepad::Family::PlayStation);
    EXPECT_TRUE(Input::NamedButton("Fire1").pressed);
    Push::KeyStroke(SDL_SCANCODE_W);
    Frames(3);
    // The second "Pad" comes from changing to the other gamepad: the callback also runs when the
    // device changes within a scheme.
    EXPECT_EQ(schemes, "Touch Pad Pad Desk ");
}

TEST_F(InputTest, AMisspeltControlIsRefused) {
    EXPECT_THROW(ActionAsset("bad", "{schemes: {}, maps: {M: {A: {bindings: {Any: [<Mouse>/nose]}}}}}"), ContentError);
}

}  // namespace
