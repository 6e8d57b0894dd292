/*
 * Plays the CaveInside2 scene by calling the puzzles' own button handlers and letting game time
 * run until a condition holds. The fixture launches the scene, waits for the hero to rest and
 * keeps references to the bells, the crane and the crystal device. The last two depend on each
 * other: the crane sets the device's `isCrystal`, and a winning shot at the device moves the
 * crane's `phase` on. Tests that need only one puzzle write such state directly instead of playing
 * the steps before it.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/MagicBellsPuzzleCaveInside2.h"
#include "Scripts/Misc/Help/HoldHint.h"
#include "Tests/Scripts/Level.h"

namespace {

class CrystalHall : public Level {
protected:
    using Crane = CranePuzzleCaveInside2;
    using Device = CrystalPuzzleCaveInside2;

    CrystalHall() {
        Launch("CaveInside2");
        Play(1);
        PlayUntilHeroRests();
        bells = Scenes::Find<MagicBellsPuzzleCaveInside2>();
        crane = Scenes::Find<Crane>();
        device = Scenes::Find<Device>();
    }

    // Opening takes time. Raycasts are blocked once the panel is ready, so buttons pressed after
    // this call do not fall into its opening.
    void Open(auto overlay) {
        overlay->puzzleGO->SetActive(true);
        overlay->ActivePuzzle();
        PlayUntil([&] { return overlay->canvasGroup->blocksRaycasts; });
    }
    // The freeze is read only after the panel has gone, so true means both that it closed and that
    // the hero can walk again.
    bool PlayUntilClosed(auto overlay) {
        return PlayUntil([&] { return !overlay->puzzleGO->Active(); }) && !player->isFreezed;
    }
    /// With the hook that far to the side of where it would hold a crystal at `place`.
    void GripAt(const Node* place, float miss) {
        const Vec2 hook = place->Position() + Crane::crystalPosOffset + Vec2(miss, 0);
        // The trolley takes only the x and keeps its height. The hook is placed second, so it ends
        // at the exact point whatever moving the trolley did to it.
        crane->craneT->SetPosition({hook.x, crane->craneT->Position().y});
        crane->craneTargetT->SetPosition(hook);
        crane->TakeButton();
        // The grip runs as a coroutine; its outcome can be read only when that has ended.
        PlayUntil([&] { return !crane->actionCoroutine; });
    }

    Ref<MagicBellsPuzzleCaveInside2> bells;
    Ref<Crane> crane;
    Ref<Device> device;
};

TEST_F(CrystalHall, RaysAddUpAndAFullFaceStartsOver) {
    constexpr Color kWhite, kYellow{1, 1, 0}, kMagenta{1, 0, 1};
    // Channels add up: red and blue give magenta, and yellow already holds green, so it stays
    // yellow. A full white face starts over, so white hit by red is red. Color::White(0.5f) does
    // not count as full, and red turns it into plain white instead.
    const struct {
        Color face, ray, mixed;
    } kShots[]{{kWhite, Device::kRed, Device::kRed},    {Device::kRed, Device::kRed, Device::kRed},
               {Device::kRed, Device::kBlue, kMagenta}, {kYellow, Device::kGreen, kYellow},
               {kMagenta, Device::kGreen, kWhite},      {Color::White(0.5f), Device::kRed, kWhite}};
    for (const auto& shot : kShots) EXPECT_EQ(Device::Mixed(shot.face, shot.ray), shot.mixed);
}

TEST_F(CrystalHall, ClosingTheDeviceLetsATurnOrAShotFinish) {
    // Takes the place of the crane's delivery, so the device has a crystal to work on.
    device->isCrystal = true;
    // Each action is closed in the same frame it starts, and the panel must be opened again for
    // the next one.
    for (const auto step : {&Device::RotateCrystal, &Device::RotateColor, &Device::Action}) {
        Open(device);
        ((*device).*step)();
        device->CloseButton();
        ASSERT_TRUE(PlayUntilClosed(device));
        EXPECT_FALSE(device->isAction);
        EXPECT_EQ(device->rotateIndex, 0);
        EXPECT_EQ(device->crystalT->LocalAngle(), 0);
    }
    // The color picked in the second step outlives that closing. The third step then shoots with
    // it, and since the crystal is back at index 0, face 0 is the one that turns blue.
    EXPECT_EQ(device->emitterSR->color, Device::kBlue);
    EXPECT_EQ(device->crystalPartSRList[0]->color, Device::kBlue);
}

TEST_F(CrystalHall, ClosingDuringTheWinningShotStillChargesTheCrystal) {
    device->isCrystal = true;
    Open(device);
    device->RotateCrystal();
    // Lets the turn finish, so that the shot meets the crystal at its new index.
    Play(1.1f);
    // Written to fit one turn and one red shot: face 1 goes from white to red, while the other
    // three keep the default white.
    device->winColorList = {Color(), Device::kRed, Color(), Color()};
    device->Action();
    device->CloseButton();
    Play(2.5f);
    device->Action();  // the win has turned the crystal back, and must still hold the buttons

    ASSERT_TRUE(PlayUntilClosed(device));
    EXPECT_EQ(crane->phase, Crane::kToLocomotive);
    EXPECT_FALSE(device->isAction);
    for (const auto& face : device->crystalPartSRList) EXPECT_EQ(face->color, device->winColor);
    EXPECT_TRUE(crane->crystalT->Find("Charge")->Active());
}

TEST_F(CrystalHall, OnlyTheLastFourRingsCount) {
    const struct {
        // The melody is stored with its last note first, so {3, 0, 1, 2} is won by ringing 2, 1,
        // 0, 3. Ringing 2, 1, 3, 0, 3 fails, because its last four are 1, 3, 0, 3.
        List<int> melodyLastFirst, rings;
        bool wins;
    } kTunes[]{{{3, 0, 1, 2}, {2, 1, 0, 3}, true},
               {{3, 0, 1, 2}, {3, 0, 1, 2}, false},
               {{3, 0, 1, 2}, {2, 1, 3, 2, 1, 0, 3}, true},
               {{3, 0, 1, 2}, {2, 1, 3, 0, 3}, false},
               {{3, 2, 1, 0}, {1, 2, 3}, true}};
    for (const auto& tune : kTunes) {
        bells->crystalT->SetActive(false);
        // The history starts as zeros, and 0 is also a bell's index. That is why 1, 2, 3 completes
        // the melody 0, 1, 2, 3 in the last row.
        bells->currentIndexList = {0, 0, 0, 0};
        bells->winIndexList = tune.melodyLastFirst;
        for (const int bell : tune.rings) bells->MagicBellActive(bell);
        EXPECT_EQ(bells->crystalT->Active(), tune.wins);
        EXPECT_FALSE(bells->triggerColliderList[tune.rings.back()]->Enabled());
    }
}

TEST_F(CrystalHall, TheClawStopsAtTheShutDomeAndPassesOnlyOnceItIsOpen) {
    const Ref<Skeleton> dome = crane->deviceCrystallDoorSA;
    const auto hook = [&] { return crane->craneTargetT->Position(); };
    // Measured and copied while the dome is shut, so the later checks still compare with the
    // closed glass after it has opened.
    const Rect glass = dome->Bounds();
    const auto drive = [&](float x, void (Crane::*button)(), float seconds) {
        // An x of 0 means that the crane stays where the previous drive left it.
        if (x != 0) crane->craneT->SetPosition({x, crane->craneT->Position().y});
        ((*crane).*button)();
        Play(seconds);
        crane->ButtonUp();
        Play(0.1f);
    };
    const float over = glass.Center().x, beside = glass.min.x - 3;
    Open(crane);

    drive(over, &Crane::BButton, 6);
    const float resting = hook().y;
    EXPECT_GT(crane->craneTargetT->LocalPosition().y, Crane::minY + 1) << "it rests on the glass";
    // Lowered beside the glass, the hook reaches `minY`, which shows that the dome held it up
    // before. The drive to the right then starts from this depth and runs into the side of the
    // glass.
    drive(beside, &Crane::BButton, 6);
    EXPECT_EQ(crane->craneTargetT->LocalPosition().y, Crane::minY);
    drive(0, &Crane::RButton, 3);
    const float stopped = hook().x;
    EXPECT_LT(stopped, glass.min.x) << "it stops against the glass";

    dome->Play(0, "open");
    Play(1.5f);
    drive(0, &Crane::RButton, 1);
    EXPECT_GT(hook().x, stopped + 1);
    drive(over, &Crane::BButton, 6);
    EXPECT_LT(hook().y, resting - 1);
}

TEST_F(CrystalHall, TheCraneTakesTheCrystalOnlyWhereItsPhaseAllows) {
    const Ref<Node> crystal = crane->crystalT, seat = crane->crystalDeviceTargetT;
    const Ref<Node> socket = crane->crystalLocomotiveTargetT;
    Open(crane);
    GripAt(crystal, 0);
    EXPECT_FALSE(crane->crystal) << "the bells have not been rung";
    crystal->SetActive(true);

    struct Grip {
        Ref<Node> place;
        float miss;
        int phase;
        bool carried, mounted;
    };
    // The rows build on each other: each grip starts from the state the one before it left. The
    // same button takes the crystal with an empty hook and lets it go with a loaded one.
    const auto expect = [&](const List<Grip>& grips) {
        for (const Grip& grip : grips) {
            SCOPED_TRACE(grip.place->name + " " + std::to_string(grip.miss));
            GripAt(grip.place, grip.miss);
            EXPECT_EQ(crane->phase, grip.phase);
            EXPECT_EQ(crane->crystal, grip.carried);
            EXPECT_EQ(device->isCrystal, grip.mounted);
        }
    };
    // The reach ends between 1.9 and 2.01. Over the locomotive's socket the crystal stays on the
    // hook in this phase, and taking it back out of the seat clears `isCrystal`.
    expect({{crystal, 2.01f, Crane::kWithGolem, false, false},
            {crystal, 1.9f, Crane::kToDevice, true, false},
            {socket, 0, Crane::kToDevice, true, false},
            {seat, 1, Crane::kToDevice, false, true},
            {crystal, 0, Crane::kToDevice, true, false},
            {seat, 0, Crane::kToDevice, false, true}});

    // Set by hand in place of the winning shot. From here on `isCrystal` stays true even while the
    // crane carries the crystal.
    crane->phase = Crane::kToLocomotive;
    expect({{crystal, 0, Crane::kToLocomotive, true, true}, {socket, 2.01f, Crane::kToLocomotive, true, true}});
    ASSERT_TRUE(PlayUntilClosed(crane)) << "a miss at the locomotive closes the controls";
    EXPECT_FALSE(crane->locomotiveTriggerGO->Active());

    Open(crane);
    // The crystal is still on the hook after the reopening. Let go 1 to the side, it must
    // nevertheless end up within 0.01 of the socket.
    expect({{socket, 1, Crane::kDelivered, false, true}});
    ASSERT_TRUE(PlayUntilClosed(crane));
    EXPECT_TRUE(crane->locomotiveTriggerGO->Active());
    EXPECT_LT(Distance(crystal->Position(), socket->Position()), 0.01f);
    for (const auto& lamp : crane->locomotiveLightT->GetAllInChildren<Light2D>()) EXPECT_GT(lamp->outerRadius, 0);

    Open(crane);
    expect({{crystal, 0, Crane::kDelivered, false, true}});
}

TEST_F(CrystalHall, AShortTapOnAnArrowShowsHowToHoldItUntilOneIsHeld) {
    {
        Open(crane);
        Hands hands(Hands::Device::Touch, [this] { Frames(); });
        const Ref<HoldHint> right = crane->node->Find("Steering/Right")->GetInChildren<HoldHint>();
        const Ref<HoldHint> up = crane->node->Find("Winch/Up")->GetInChildren<HoldHint>();
        const auto press = [&](const Ref<HoldHint>& arrow, float seconds) {
            // The hint sits on a child of the arrow, so the press aims at its parent. A failed
            // assertion here leaves only the lambda, not the test.
            ASSERT_TRUE(hands.MoveTo(ScreenPosition(*arrow->node->Parent())));
            hands.Press(Hands::Target::UI);
            Play(seconds);
            hands.Release();
            Play(0.5f);
        };

        const float before = crane->craneT->LocalPosition().x;
        press(right, 0.1f);
        EXPECT_GT(crane->craneT->LocalPosition().x, before) << "the tap itself drives the crane";
        EXPECT_TRUE(right->IsShowingHint());
        EXPECT_FALSE(up->IsShowingHint());
        const float x = crane->craneT->LocalPosition().x;
        // Held just past the learning time. Holding one arrow teaches both, so the hint on the
        // right arrow goes away too.
        press(up, HoldHint::kLearnedSeconds + 0.2f);
        EXPECT_TRUE(right->IsLearned() && up->IsLearned());
        EXPECT_FALSE(right->IsShowingHint());
        EXPECT_EQ(crane->craneT->LocalPosition().x, x) << "the hint does not drive the crane";

        press(right, 0.1f);
        EXPECT_FALSE(right->IsShowingHint()) << "once learned, never again";
    }
}

}  // namespace
