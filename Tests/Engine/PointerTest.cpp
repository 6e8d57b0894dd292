/*
 * Works a page of controls with mouse, touch and keyboard and checks which handler receives what,
 * and in which order. Grab presses and moves, LetGo releases and returns what was heard, and
 * Stroke does both with the mouse. Handlers added by Listen and the key's own click write to one
 * shared string, which is emptied whenever it is read, so each stroke is judged alone.
 */
#include "Tests/Support/Hands.h"
#include "Tests/Support/PushedEvents.h"
#include "Tests/Support/Stage.h"

namespace {

constexpr const char* kObjects = R"(
Eye: {Camera: {}}
Page:
  Canvas: {}
  EventSystem: {}
  CanvasGroup: {}
  children:
    Panel:
      size: [2000, 1000]
      Image: {}
      children:
        Piece: {at: [-600, 0], size: [300, 300], Image: {}}
        Key: {at: [600, 0], size: [300, 300], Image: {}, Button: {}}
    Volume:
      at: [0, 800]
      size: [1000, 100]
      Image: {}
      Slider: {handle: Knob}
      children:
        Knob: {size: [160, 160], Image: {}}
    List:
      at: [1500, 0]
      size: [400, 400]
      Image: {}
      ScrollView: {content: Rows, rowHeight: 400}
      children:
        Rows:
          children:
            Row$i: {repeat: 3}
)";

/// Carries its node as a finger would, from where the drag began.
class Carried final : public Component, public PointerHandler {
public:
    // Keeps the offset between pointer and node in the parent's space. With the pointer at 140 and
    // the node at 100 the grip is 40, so a pointer at 200 puts the node at 160 and nothing jumps
    // at the start.
    void OnBeginDrag(const PointerEvent& event) override { grip = event.In(*node->Parent()) - node->LocalPosition(); }
    void OnDrag(const PointerEvent& event) override { node->SetLocalPosition(event.In(*node->Parent()) - grip); }

private:
    Vec2 grip{0};
};

class PointerTest : public Stage {
protected:
    PointerTest() {
        Build(kObjects);
        Frames();
        key = At("Key")->Get<Button>();
        key->onClick.Add(key, [this] { heard += "pressed "; });
    }

    /// Gives the node a handler of just these events.
    void Listen(const std::string& name, const std::string& events) {
        const Ref<EventTrigger> trigger = At(name)->Add<EventTrigger>();
        const std::map<std::string, Event<>*> all{
            {"enter", &trigger->onPointerEnter}, {"exit", &trigger->onPointerExit},   {"down", &trigger->onPointerDown},
            {"up", &trigger->onPointerUp},       {"click", &trigger->onPointerClick}, {"begin", &trigger->onBeginDrag},
            {"end", &trigger->onEndDrag},        {"drop", &trigger->onDrop}};
        // Only the events named here get a listener, and that decides the bubbling: an event
        // without one goes on to an ancestor. A misspelt name makes at() throw.
        for (const std::string& event : Split(events)) {
            all.at(event)->Add(trigger, [this, name, event] { heard += name + "." + event + " "; });
        }
    }

    static Vec2 On(std::string_view name, Vec2 offset = Vec2(0)) { return ScreenPosition(*At(name)) + offset; }

    void Grab(Hands& hands, Vec2 from, Vec2 to) {
        hands.MoveTo(from);
        hands.Press(Hands::Target::UI);
        // Lets the press be handled where it happened before the pointer moves on.
        Frames(3);
        hands.MoveTo(to);
    }

    std::string LetGo(Hands& hands) {
        hands.Release();
        Frames(3);
        return std::exchange(heard, {});
    }

    std::string Stroke(Vec2 from, Vec2 to) {
        Grab(mouse, from, to);
        return LetGo(mouse);
    }

    Hands mouse{Hands::Device::Mouse, [this] { Frames(); }};
    Hands finger{Hands::Device::Touch, [this] { Frames(); }};
    Ref<Button> key;
    std::string heard;
};

TEST_F(PointerTest, EachEventBubblesToItsOwnHandler) {
    Listen("Piece", "begin end");
    Listen("Panel", "click drop");
    EXPECT_EQ(Stroke(On("Piece"), On("Piece")), "Panel.click ");
    // The drop is delivered before the end of the drag, so the target can act while the drag is
    // still under way.
    EXPECT_EQ(Stroke(On("Piece"), On("Panel")), "Piece.begin Panel.drop Piece.end ");
    EXPECT_EQ(Stroke(On("Key"), On("Key", {30, 0})), "pressed ");
    // The release is away from Key, so there is no click, and nobody took up a drag, so Panel gets
    // no drop.
    EXPECT_EQ(Stroke(On("Key"), On("Panel")), "");

    Listen("Panel", "begin");
    Listen("Key", "up");
    // Now that Panel handles drags, the same small movement becomes a drag and Key's click is
    // lost. Key still gets its up, and the drop over Key bubbles to Panel.
    EXPECT_EQ(Stroke(On("Key"), On("Key", {30, 0})), "Panel.begin Key.up Panel.drop ");
}

TEST_F(PointerTest, AControlIsHeldByOnePointer) {
    Listen("Key", "enter down up exit");
    Grab(finger, On("Key"), On("Key"));
    // The second finger lands on the key while the first holds it and must add neither a down nor
    // a click of its own.
    finger.SecondFingerDown(On("Key", {10, 0}));
    finger.SecondFingerUp();
    Frames(4);
    EXPECT_EQ(LetGo(finger), "Key.enter Key.down Key.up pressed Key.exit ");
}

TEST_F(PointerTest, AnInterruptedHoldEndsOnceAndClicksNothing) {
    const Ref<CanvasGroup> group = At("Page")->Get<CanvasGroup>();
    // Four ways to lose a hold: the group stops being interactable, the panel disappears, the
    // window loses focus, or a finger takes over from the mouse.
    const std::function<void()> interruptions[] = {
        [&] { group->interactable = false; },
        [&] { At("Panel")->SetActive(false); },
        [&] { Push::FocusLoss(); },
        [&] {
            finger.SecondFingerDown({5, 5});
        },
    };
    Listen("Key", "down up begin end");
    for (const auto& interrupt : interruptions) {
        Grab(mouse, On("Key"), On("Key", {20, 0}));
        EXPECT_EQ(key->Target()->stateTint, key->pressTint);
        interrupt();
        Frames(3);
        // The up and the end of the drag come from the interruption, as the button has not been
        // released yet.
        EXPECT_EQ(std::exchange(heard, {}), "Key.down Key.begin Key.up Key.end ");
        EXPECT_NE(key->Target()->stateTint, key->pressTint);

        group->interactable = true;
        At("Panel")->SetActive(true);
        // The real release comes after the hold has ended and must not be reported a second time.
        EXPECT_EQ(LetGo(mouse), "");
    }
}

TEST_F(PointerTest, WhatIsDraggedStaysWhereItWasTakenUnderThePointer) {
    At("Piece")->Add<Carried>();
    for (Hands* hands : {&mouse, &finger}) {
        const Vec2 start = At("Piece")->LocalPosition();
        // Takes the piece away from its centre, so that snapping the centre to the pointer would
        // be noticed.
        const Vec2 grip = On("Piece", {40, -30});
        Grab(*hands, grip, grip + Vec2(150, 60));
        LetGo(*hands);
        EXPECT_NEAR(Distance(On("Piece", {40, -30}), grip + Vec2(150, 60)), 0, 1) << (hands == &mouse ? "mouse" : "touch");
        At("Piece")->SetLocalPosition(start);
    }
}

TEST_F(PointerTest, ASliderFollowsThePointerAndItsHandleDoesNotJump) {
    const Ref<Slider> slider = At("Volume")->Get<Slider>();
    Stroke(On("Volume"), On("Volume"));
    EXPECT_NEAR(slider->Value(), .5f, .01f);
    // Pressing the knob 20 pixels beside its centre must leave the value alone, whereas a press on
    // the bare track sets it.
    Stroke(On("Knob", {20, 0}), On("Knob", {20, 0}));
    EXPECT_NEAR(slider->Value(), .5f, .01f);
    Stroke(On("Knob"), On("List"));
    // List lies far beyond the track's right end, so the value stops at 1 and the knob at 500,
    // half the width of 1000.
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(At("Knob")->LocalPosition(), Vec2(500, 0));
}

TEST_F(PointerTest, AScrollViewIsDraggedAndWheeledWithinItsContent) {
    EXPECT_NEAR(On("Row0").y, On("List").y, 1);
    // Offsets here are screen pixels and one pixel covers three canvas units, so 400 / 3 pixels
    // scroll by exactly one row of 400.
    Stroke(On("List"), On("List", {0, 400 / 3.0f}));
    EXPECT_NEAR(On("Row1").y, On("List").y, 1);
    mouse.MoveTo(On("List"));
    // Far more than the remaining row, so the view has to stop at Row2, the last of the three.
    Push::Wheel(-30);
    Frames();
    EXPECT_NEAR(On("Row2").y, On("List").y, 1);
}

TEST_F(PointerTest, SubmitPressesOnlyWhatAPointerCould) {
    At("Page")->Get<EventSystem>()->SetActions(std::make_shared<ActionAsset>("actions", R"(
        schemes: {}
        maps:
          UI:
            Navigate: {bindings: {Any: [{up: <Keyboard>/w, down: <Keyboard>/s, left: <Keyboard>/a, right: <Keyboard>/d}]}}
            Submit: {bindings: {Any: ["*/{Submit}"]}})"));
    const auto type = [&](std::initializer_list<SDL_Scancode> keys) {
        std::ranges::for_each(keys, Push::KeyStroke);
        Frames(8);
        return std::exchange(heard, {});
    };
    // Nothing is selected yet, so Submit has no target; D then moves the selection to Key.
    EXPECT_EQ(type({SDL_SCANCODE_RETURN}), "");
    EXPECT_EQ(type({SDL_SCANCODE_D, SDL_SCANCODE_RETURN}), "pressed ");
    Build("Cover: {Canvas: {}, order: 2000, children: {Sheet: {size: [4000, 4000], Image: {}}}}");
    // Key lies under a sheet that covers the page. A pointer could not reach it there, so the
    // keyboard must not press it either.
    EXPECT_EQ(type({SDL_SCANCODE_RETURN, SDL_SCANCODE_D, SDL_SCANCODE_RETURN}), "");
}

}  // namespace
