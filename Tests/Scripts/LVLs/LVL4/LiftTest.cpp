/*
 * Tests the lift's control panel, its rides and the cabin that the hero enters at the top. A ride
 * needs the knobs at 0 and the panel turned for the way that is open; Solve brings both about, and
 * ActionButtonClick sends the lift. Panel input is locked during a turn, so helpers that click
 * wait with Settle before the next click. The cabin tests start from RaiseAndWalkToCabin, and
 * there one tap takes him in and the next takes him out, so their order decides where he is.
 */
#include "Scripts/LVLs/LVL4/CabinLVL4.h"
#include "Tests/Scripts/Level.h"

namespace {

using LiftState = ElevatorPuzzleLVL4::State;

class Lift : public Level {
protected:
    Lift() {
        Launch("LVL4");
        PlayUntilHeroRests();
        panel = Scenes::Find<ElevatorPuzzleLVL4>();
        cabin = Scenes::Find<CabinLVL4>();
    }

    void Open() {
        The<ActionObjectBee>("UseControls")->StartAction();
        Play(1.1f);
    }
    void Settle() {
        PlayUntil([&] { return panel->canvasGroup->interactable; });
    }
    void Solve(bool turnedOver) {
        // Knobs turn one way through four positions, so one standing at 1 needs three clicks: 2,
        // 3, 0. Without the wait after each click, the next would fall into the lock and the loop
        // would click in vain.
        for (int i = 0; i < ElevatorPuzzleLVL4::kKnobs; ++i) {
            while (panel->currentIndexs[i] != 0) panel->ButtonClick(i), Settle();
        }
        if (panel->panelIsUP != turnedOver) panel->RotateButtonClick(), Settle();
    }
    void RaiseAndWalkToCabin() {
        Open();
        Solve(true);
        panel->ActionButtonClick();
        PlayUntilHeroRests();
        // The ride leaves him away from the cabin's target, and the cabin tests expect him to
        // stand there before the first tap.
        WalkToCabin();
    }
    void WalkToCabin() {
        player->NewPath(cabin->targetTransform->Position());
        PlayUntilHeroRests();
        Play(2);
    }
    /// As a player would who waits for the marker and then takes his time.
    void TapCabin() {
        Tap(cabin->node->Position());
        Play(2);
    }

    Ref<ElevatorPuzzleLVL4> panel;
    Ref<CabinLVL4> cabin;
};

TEST_F(Lift, RidesOnlyWhenSolvedForTheWayThatIsOpen) {
    // The rows build on one another. The lift starts below, so solved for down is refused and
    // solved for up rides; once above, it is the other way round. A row with solved false skips
    // Solve and leaves the panel as the previous row or ride left it.
    const struct {
        bool solved, turnedOver;
        LiftState state;
        bool rides;
    } presses[] = {
        {false, false, LiftState::Unsolved, false}, {true, false, LiftState::Down, false},
        {true, true, LiftState::Up, true},          {false, true, LiftState::Unsolved, false},
        {true, true, LiftState::Up, false},         {true, false, LiftState::Down, true},
    };
    int rides = 0;
    for (const auto& press : presses) {
        if (!panel->node->ActiveInHierarchy()) {
            // A ride shuts the panel and moves every knob off 0, so the code has to be entered
            // again for the way back.
            EXPECT_GT(std::ranges::min(panel->currentIndexs), 0);
            Open();
        }
        if (press.solved) Solve(press.turnedOver);
        EXPECT_EQ(At("Turn")->LocalScale().x, 1) << "a turn of the panel ends any asking";
        // The card of the two ways lights the way that the panel is set for, after rides and reopenings too.
        EXPECT_EQ(At("WayUp")->Active(), panel->panelIsUP);
        EXPECT_EQ(At("WayDown")->Active(), !panel->panelIsUP);
        EXPECT_EQ(panel->state, press.state);
        EXPECT_EQ(panel->gameLightSR->color, panel->colors[press.solved ? 1 : 0]);

        panel->ActionButtonClick();
        EXPECT_EQ(panel->canvasGroup->interactable, !press.rides);
        if (!press.rides) {
            // A press that sends nothing points at what is wrong: the light, or the turn for the other way.
            // The button itself says no, and is upright again afterwards, even when pressed again as it rocks.
            const Ref<Node> light = At("Lamp"), turn = At("Turn"), go = panel->actionButton->node;
            // Sampled early, while the pointing pulse and the button's rocking are under way; both
            // have to be over or repeating by the later checks.
            Play(.12f);
            EXPECT_GT((press.solved ? turn : light)->LocalScale().x, 1.1f);
            EXPECT_EQ((press.solved ? light : turn)->LocalScale().x, 1);
            EXPECT_GT(std::abs(go->LocalAngle()), 1);
            panel->ActionButtonClick();
            Play(1.5f);
            EXPECT_EQ(go->LocalAngle(), 0);
            // The light is done pointing; the turn button goes on asking until the panel changes.
            EXPECT_EQ(PlayUntil([&] { return turn->LocalScale().x > 1.1f; }, 2), press.solved);
            continue;
        }
        ASSERT_TRUE(PlayUntilHeroRests());
        const bool isFirst = ++rides == 1;
        EXPECT_EQ(panel->isUP, isFirst);
        EXPECT_EQ(panel->cabinTriggerCollider->Enabled(), isFirst);
        // The ride up makes the pig angry. Exchanging the flag for false as it is read keeps that
        // anger from being mistaken for something the ride down did.
        EXPECT_EQ(std::exchange(panel->isAngry, false), isFirst);
    }
}

TEST_F(Lift, TheTurnButtonAsksUntilAKnobMovesOrThePanelIsOpenedAgain) {
    const Ref<Node> turn = At("Turn");
    const auto asks = [&] { return PlayUntil([&] { return turn->LocalScale().x > 1.1f; }, 2); };
    Open();
    Solve(false);
    panel->ActionButtonClick();  // solved for the way that is shut
    ASSERT_TRUE(asks());
    // Closed while the button is still asking: the reopened panel must neither show it enlarged
    // nor take up the asking again.
    panel->CloseButtonClick();
    Play(1);
    Open();
    EXPECT_EQ(turn->LocalScale().x, 1);
    EXPECT_FALSE(asks());

    panel->ActionButtonClick();
    ASSERT_TRUE(asks());
    const Ref<Node> finger = panel->turnAskSA->node;
    EXPECT_TRUE(finger->ActiveInHierarchy()) << "a finger taps on it while it asks";
    // Checked without playing on, so the asking has to end at the click itself and not when the
    // knob has finished turning.
    panel->ButtonClick(0);
    EXPECT_EQ(turn->LocalScale().x, 1);
    EXPECT_FALSE(finger->ActiveInHierarchy());
    Settle();
    EXPECT_FALSE(asks());

    // The finger is no cover: a tap on the button beneath it turns the panel.
    Solve(false);
    panel->ActionButtonClick();
    ASSERT_TRUE(asks());
    const bool wasTurned = panel->panelIsUP;
    Tap(turn->Position());
    Settle();
    EXPECT_NE(panel->panelIsUP, wasTurned);
    EXPECT_FALSE(finger->ActiveInHierarchy());
}

TEST_F(Lift, ATurnLocksThePanelAndIsMirroredInTheScene) {
    Open();
    const int before = panel->currentIndexs[2];
    Tap(panel->buttonsT->Child(2)->Position());
    // The second tap comes while the knob is turning and must be dropped, hence one step and not
    // two.
    Tap(panel->buttonsT->Child(2)->Position());
    Settle();
    EXPECT_EQ(panel->currentIndexs[2], (before + 1) % 4);
    EXPECT_NEAR(panel->gameButtonsT->Child(2)->Angle(), panel->currentIndexs[2] * 90, 0.01);

    // Both turns go the same way: from 0 through 90 to 180, then through 270 to 360. A second turn
    // that swung back would be near 90 at this moment.
    for (const float halfWay : {90.0f, 270.0f}) {
        panel->RotateButtonClick();
        Play(0.25f);
        EXPECT_NEAR(panel->gameButtonsPanelT->Angle(), halfWay, 25);
        Settle();
    }
}

TEST_F(Lift, OnlyASecondEntryWithinTheWindowCalmsThePig) {
    const Ref<TapRhythm> hint = cabin->tapRhythm;
    const Ref<Skeleton> cabinRig = At("Cabin")->Get<Skeleton>();
    const auto steps = [&] { return std::string(cabinRig->Current(1).Name()); };
    const auto time = [&] { return std::string(cabinRig->Current(2).Name()); };
    RaiseAndWalkToCabin();
    TapCabin();
    EXPECT_EQ(hint->node->Get<Skeleton>()->Alpha(), 1)
        << "while the caterpillar peeps, a finger asks for out and in again";
    EXPECT_EQ(steps(), "think") << "his thought asks for the hop out first";
    // The horizontal part of the bone's transform serves as the length of the time bar.
    const auto timeLeft = [&] { return cabinRig->BoneToWorld("thought/twice-time").x.x; };
    const float atTwo = timeLeft();
    TapCabin();
    EXPECT_EQ(steps(), "think-in") << "out in time ticks the first step and asks for the second";
    // Two cabin taps of 2 s each and this bring the time since the first entry to about 4.8 s; the
    // next .7 s carries it past the 5 s window.
    Play(.8f);
    EXPECT_GT(timeLeft(), 0) << "just before the caterpillar's 5 s, a little time is left";
    EXPECT_LT(timeLeft(), atTwo * .15f);
    Play(.7f);
    EXPECT_FALSE(hint->node->ActiveInHierarchy()) << "gone with the window";
    EXPECT_EQ(steps(), "unthink") << "and so is his thought";
    EXPECT_EQ(time(), "") << "its time has run out with the caterpillar's 5 s";
    TapCabin();
    EXPECT_TRUE(panel->isAngry);
    EXPECT_EQ(cabin->state, CabinLVL4::Caterpillar::Shown);
    EXPECT_EQ(steps(), "think") << "a late entry starts again from the first step";

    // The late entry has opened a new window, so going out and in again now completes both steps
    // in time.
    TapCabin();
    TapCabin();
    EXPECT_FALSE(panel->isAngry);
    EXPECT_EQ(steps(), "think-done") << "both steps ticked";
    EXPECT_EQ(time(), "");
    const Ref<Node> lamp = panel->gameLightSR->node, dial = panel->gameButtonsPanelT;
    const auto points = [&](Ref<Node> at, float seconds = 2.5f) {
        return PlayUntil([&] { return at->LocalScale().x > 1.1f; }, seconds);
    };
    const TrackEntry advice = At("Owl")->Get<Skeleton>()->Current(0);
    ASSERT_EQ(advice.Name(), "cutscene");
    bool early = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            early = early || lamp->LocalScale().x > 1.1f;
            return advice.IsComplete();
        },
        10));
    EXPECT_FALSE(early) << "the calming and the owl's advice have the screen to themselves";
    EXPECT_EQ(cabin->state, CabinLVL4::Caterpillar::Done);
    EXPECT_FALSE(hint->node->ActiveInHierarchy());
    EXPECT_TRUE(points(lamp, 1.5f))
        << "staying in after the owl's advice, the box points at its light: the knobs are off";
    TapCabin();
    EXPECT_EQ(lamp->LocalScale().x, 1);
    EXPECT_FALSE(points(lamp)) << "out of the cabin, the box is his to see to";
    TapCabin();
    EXPECT_EQ(steps(), "think-done") << "once the pig is calm he thinks no more of it";
    EXPECT_TRUE(points(lamp));

    // Solved for the ride up, it points at its dial, to be turned; set for the ride down, at nothing.
    for (const bool turnedOver : {true, false}) {
        // He is inside at the start of each pass and has to step out to reach the controls; the
        // pass ends with him inside again, where the hints are shown.
        TapCabin();
        Open();
        Solve(turnedOver);
        panel->CloseButtonClick();
        PlayUntilHeroRests();
        WalkToCabin();
        TapCabin();
        EXPECT_EQ(points(dial), turnedOver);
        EXPECT_FALSE(points(lamp));
    }
}

TEST_F(Lift, ATapAnywhereOnTheCabinTakesHimInOrOut) {
    RaiseAndWalkToCabin();
    // From the marker: the roof, across the windows to the lantern, down the rail to the knob at its foot; the sky just
    // past the lantern and just below the knob, and the planks he stands on.
    const struct {
        Vec2 offset;
        bool onCabin;
    } taps[] = {{{0, 0}, true},          {{0, 3.5f}, true},       {{-2, 1}, true},         {{1, -1}, true},
                {{1.7f, 1.4f}, true},    {{2.2f, 1.4f}, false},   {{-1.2f, -2.5f}, true},  {{-1.2f, -2.8f}, true},
                {{-1.2f, -3.5f}, false}, {{-1.2f, -4.5f}, false}, {{-5.25f, -1.5f}, false}};
    for (const auto& [offset, onCabin] : taps) {
        const bool before = cabin->inside;
        Tap(cabin->node->Position() + offset);
        Play(2);
        EXPECT_EQ(cabin->inside != before, onCabin) << offset.x << ", " << offset.y;
        // Puts him outside again before the next offset. The walk after it undoes a stray tap that
        // sent him elsewhere, so that every tap starts from the same place.
        if (cabin->inside) TapCabin();
        WalkToCabin();
    }

    // From the control box, a tap on the roof or the foot walks him to the planks.
    for (const Vec2 offset : {Vec2{0, 3.5f}, Vec2{-1.2f, -2.8f}}) {
        player->NewPath(The<ActionObjectBee>("UseControls")->targetTransform->Position());
        PlayUntilHeroRests();
        Tap(cabin->node->Position() + offset);
        PlayUntilHeroRests();
        EXPECT_NEAR(player->node->Position().x, cabin->targetTransform->Position().x, 0.5f)
            << offset.x << ", " << offset.y;
        EXPECT_FALSE(cabin->inside);
    }
}

TEST_F(Lift, TheBeeIsOfferedOnlyWhileHeSitsInACabinReadyToGoDown) {
    RaiseAndWalkToCabin();
    const Ref<Collider> beeZone = At("PressButton")->Get<Collider>();
    for (const LiftState state : {LiftState::Unsolved, LiftState::Up, LiftState::Down}) {
        // The state is set directly, which tries the three cases without riding or solving between
        // them. The zone is checked with him inside and again once he has left, when even Down
        // must not keep it open.
        panel->state = state;
        TapCabin();
        EXPECT_EQ(beeZone->Enabled(), state == LiftState::Down);
        TapCabin();
        EXPECT_FALSE(beeZone->Enabled());
        EXPECT_FALSE(player->isFreezed);
    }
}

}  // namespace
