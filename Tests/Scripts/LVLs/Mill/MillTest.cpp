/*
 * Plays the mill: a gear train rebuilt by dragging, a riddle about planets, a winch for the flying
 * machine, and a ghost. The gear tests cover the geometry twice, once by calling the drag handlers
 * directly for many random chains, and once through a simulated mouse or finger. Gears and holders
 * share their index, gear 0 being the driver and the last one the end of the train. The other
 * tests repeat or vary a run and compare the outcome with a small table or rule.
 */
#include "Scripts/LVLs/Mill/GearChain.h"
#include "Scripts/LVLs/Mill/GearsPuzzleMill.h"
#include "Scripts/LVLs/Mill/SpacePuzzleMill.h"
#include "Tests/Scripts/Level.h"
#include "Tests/Support/Hands.h"

namespace {

class Mill : public Level {
protected:
    Mill() {
        Launch("Mill");
        PlayUntilHeroRests();
        gears = Scenes::Find<GearsPuzzleMill>();
    }

    // Finding the lost gear is taken as done. The wait ends when the overlay accepts rays, because
    // presses sent earlier would not reach the gears.
    void OpenGears() {
        gears->isFindGear = true;
        gears->ActivePuzzle();
        ASSERT_TRUE(PlayUntil([&] { return gears->canvasGroup->blocksRaycasts; }));
    }

    /// Lets go of the gear at that place of the board, and plays no frame.
    void Drop(int index, Vec2 place) {
        GearGearsPuzzleMill& gear = *gears->gearList[index];
        // The empty events carry no useful position. The gear is put in place between the two
        // calls, so the end of the drag judges where the node stands.
        gear.OnBeginDrag({});
        gear.node->SetLocalPosition(place);
        gear.OnEndDrag({});
    }
    Vec2 PlaceOf(int index) const { return gears->holderList[index]->LocalPosition(); }

    /// How far the nearest tooth is past the line to the other gear, in teeth.
    static float Phase(const GearGearsPuzzleMill& gear, const GearGearsPuzzleMill& other) {
        // A whole number means that a tooth points at the other gear, a half that a gap does. With
        // both angles 0, 12 cogs give 90 * 12 / 360 = 3, a tooth, and 10 cogs give 2.5, a gap. The
        // places come from defLocalPos, so a gear still gliding does not distort the line.
        return (gear.node->LocalAngle() + 90 - AngleOf(other.defLocalPos - gear.defLocalPos)) *
               static_cast<float>(gear.cogCount) / 360;
    }

    Ref<GearsPuzzleMill> gears;
};

TEST_F(Mill, EveryChainCanBeRebuiltInAnyOrderAndItsTeethMesh) {
    OpenGears();
    gears->isWin = true;  // keeps the overlay open
    for (int round = 0; round < 60; ++round) {
        gears->SequenceGear();
        gears->lostGearGO->SetActive(true);
        ASSERT_GE(gears->gearList.Count(), 7);
        List<int> order;
        // The first and last gears are left out, since they belong to the board and are not
        // dragged. Shuffling the rest means that gears are often placed before the neighbour that
        // drives them.
        for (int i = 1; i < gears->gearList.Count() - 1; ++i) order.push_back(i);
        Random::Shuffle(order);
        for (const int i : order) {
            // The drop misses the holder by 5 units on purpose, so the gear has to snap into place
            // by itself.
            Drop(i, PlaceOf(i) + Vec2(5));
            Frames(2);
        }
        // Runs up to the last gear, which was not dropped, so the chain must also join up at its
        // far end.
        for (int i = 1; i < gears->gearList.Count(); ++i) {
            const auto gear = gears->gearList[i], driver = gears->gearList[i - 1];
            ASSERT_TRUE(gear->connectedGearList.Contains(driver)) << "round " << round;
            // Two gears mesh when a tooth of one meets a gap of the other, so their phases must
            // add up to a half. For 3 and 2.5 the sum is 5.5, and its remainder is -0.5. The
            // absolute value is needed because the sign flips around the half: 5.49 gives 0.49 and
            // 5.51 gives -0.49.
            EXPECT_NEAR(std::abs(std::remainder(Phase(*gear, *driver) + Phase(*driver, *gear), 1.0f)), 0.5f, 0.02f);
        }
    }
}

TEST_F(Mill, AGearGrabbedWhileItGlidesMeshesWithNothing) {
    OpenGears();
    const auto gear = gears->gearList[1];
    Drop(1, PlaceOf(1));
    // Letting go far below the board sends the gear gliding home. Two frames later it is still on
    // its way, and that is when it is grabbed.
    Drop(1, {0, -3000});
    Frames(2);
    gear->OnBeginDrag({});
    Play(2);
    // Both ends of the link are checked, since a gear and its driver each keep their own list of
    // connections.
    EXPECT_TRUE(gear->connectedGearList.empty());
    EXPECT_TRUE(gears->mainGear->connectedGearList.empty());

    Drop(1, GearChain::kStack);
    EXPECT_EQ(gear->defLocalPos, GearChain::kStack);
    EXPECT_FALSE(gears->GearGenerateButton->node->ActiveInHierarchy());
}

// A gear is taken by a press on its body, near its middle or its rim, in the stack and once it stands on the board.
TEST_F(Mill, AGearIsTakenByAPressOnItsBody) {
    for (const Hands::Device device : {Hands::Device::Mouse, Hands::Device::Touch}) {
        const char* by = device == Hands::Device::Mouse ? "by mouse" : "by touch";
        OpenGears();
        const auto gear = gears->gearList[1];
        Hands hands(device, [this] { Frames(); });
        // Subtracting the two converted points removes the offset and leaves the board units
        // covered by one pixel. At 0.5 units a pixel, the inverse is 2, so a reach of 60 units
        // lies 120 pixels from the middle.
        const Vec2 unit = ScreenToLocal(*gear->node->Parent(), {1, 1}) - ScreenToLocal(*gear->node->Parent(), {0, 0});
        const float pixelsPerUnit = 1 / std::abs(unit.x);
        for (const float reach : {0.1f * gear->radius, 0.6f * gear->radius}) {
            for (const bool isPlaced : {false, true}) {
                const Vec2 home = isPlaced ? PlaceOf(1) : GearChain::kStack;
                Drop(1, home);
                // The drop may end in a glide, and the grip is worked out from the node's place,
                // so the gear has to be home first.
                ASSERT_TRUE(PlayUntil([&] { return gear->node->LocalPosition() == home; }, 2));
                Frames(2);
                // On top of the others in the stack, where a drop without a press leaves it.
                if (!isPlaced) gear->node->SetParent(gears->gearsT, Keep::Local);
                // The press goes to the topmost graphic, and a neighbour lying above would take it
                // instead.
                gear->node->SetAsLastSibling();
                const Vec2 grip = ScreenPosition(*gear->node) + Vec2(reach * pixelsPerUnit, -4);
                ASSERT_TRUE(hands.MoveTo(grip));
                hands.Press(Hands::Target::UI);
                Frames(2);
                // Moving in two steps gives the drag a start and a continuation. The grip ends
                // about 72 pixels away, and the gear must have followed by more than 40 board
                // units.
                for (const Vec2 step : {Vec2(-30, 20), Vec2(-60, 40)}) ASSERT_TRUE(hands.MoveTo(grip + step));
                Frames(2);
                EXPECT_GT(Distance(gear->node->LocalPosition(), home), 40)
                    << by << (isPlaced ? ", placed, " : ", in the stack, ") << reach << " from its middle";
                // Where the gear lands now does not matter, because the next pass begins by
                // dropping it at its own home.
                hands.Release();
                Frames(2);
            }
        }
        hands.ReleaseAll();
        // The second device opens the overlay anew, so it must be closed and the hero at rest
        // before the loop comes round.
        gears->Close();
        ASSERT_TRUE(PlayUntilHeroRests());
    }
}

// While a gear is carried, the light stands on the place where letting go would put it: a free holder, or back home.
TEST_F(Mill, TheLandingLightShowsWhereAGearWillLand) {
    OpenGears();
    gears->isWin = true;  // keeps the overlay open
    const Ref<Node> light = gears->landingT;
    const auto driven = gears->gearList[1], carried = gears->gearList[2];
    Drop(1, PlaceOf(1));
    // The colour of a driven gear is only worth reading once it is linked to the main gear, which
    // happens some frames after the drop.
    ASSERT_TRUE(PlayUntil([&] { return driven->connectedGearList.Contains(gears->mainGear); }, 2));
    Frames(2);
    const auto brightest = [](const GearGearsPuzzleMill& gear) {
        const Color c = gear.bodyImage->color;
        return std::max({c.r, c.g, c.b});
    };
    // Every metal has a channel above the dull shade, and a dulled one has none.
    EXPECT_GT(brightest(*driven), .62f) << "a driven gear shines in its full metal";
    EXPECT_LE(brightest(*gears->gearList.back()), .62f) << "the bottom gear is dull until the train reaches it";
    EXPECT_GT(brightest(*carried), .62f) << "a gear in the stack keeps its colours";

    Hands hands(Hands::Device::Mouse, [this] { Frames(); });
    const Vec2 unit = ScreenToLocal(*gears->holdersT, {1, 0}) - ScreenToLocal(*gears->holdersT, {0, 0});
    List<Vec2> aims;
    // Aims at every third holder from the first on, missing its middle by (30, -20), so the light
    // has to find the holder and not just follow the gear. Holder 1 is already taken, which makes
    // the first aim a case of its own.
    for (int i = 1; i < gears->holderList.Count(); i += 3) aims.push_back(PlaceOf(i) + Vec2(30, -20));
    aims.push_back(PlaceOf(1) + Vec2(carried->radius * 0.4f, 0));  // beside the taken holder
    for (const Vec2 aim : aims) {
        carried->node->SetAsLastSibling();  // on top of the stack
        const Vec2 grip = ScreenPosition(*carried->node);
        ASSERT_TRUE(hands.MoveTo(grip));
        hands.Press(Hands::Target::UI);
        Frames(2);
        // Turns the wanted shift on the board into pixels: 100 units at 0.5 units a pixel are 200
        // pixels. Dividing both axes by unit.x relies on the board having the same scale and
        // direction in x and y.
        const Vec2 goal = ScreenPosition(*carried->node) + (aim - carried->node->LocalPosition()) / unit.x;
        for (int step = 1; step <= 4; ++step) ASSERT_TRUE(hands.MoveTo(Lerp(grip, goal, step / 4.0f)));
        Frames(2);
        ASSERT_TRUE(light->ActiveInHierarchy()) << aim.x << ", " << aim.y;
        // Kept before the release, because the light must be gone one frame later while the gear
        // is still gliding.
        const Vec2 shown = light->Position();
        hands.Release();
        Frames(1);
        EXPECT_FALSE(light->ActiveInHierarchy());
        // The comparison has to wait for the end of the glide; until then the gear is between the
        // pointer and its landing place.
        ASSERT_TRUE(PlayUntil([&] { return carried->node->LocalPosition() == carried->defLocalPos; }, 2));
        EXPECT_LT(Distance(carried->node->Position(), shown), 0.01f) << aim.x << ", " << aim.y;
        Frames(2);
    }
    hands.ReleaseAll();
}

TEST_F(Mill, EveryRiddleHasExactlyOneRightAnswer) {
    const auto quiz = Scenes::Find<SpacePuzzleMill>();
    for (int round = 0; round < 300; ++round) {
        quiz->GenPuzzle();
        List<Ref<Image>> planets = quiz->planetsT->GetAllInChildren<Image>();
        // Sorting by distance from the centre puts the sun at index 0 and the planets after it
        // from the inside out. The answers are not sorted, so their images must already be listed
        // in that order.
        std::ranges::sort(planets, {}, [](const Image* body) { return Length(body->node->LocalPosition()); });
        for (int i = 1; i < planets.Count(); ++i) {
            // The index i % 3 + 1 pairs planet 1 with 2, 2 with 3 and 3 with 1, so three planets
            // are compared in all their pairs. The colours must differ by more than 0.5 summed
            // over the channels: 0.4 in red and 0.2 in green are enough.
            const Color a = planets[i]->color, b = planets[i % 3 + 1]->color;
            ASSERT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.5f) << "planets look alike";
            ASSERT_NE(planets[i]->sprite, planets[i % 3 + 1]->sprite) << "planets wear the same pattern";
        }
        for (int i = 0; i < quiz->answerArray.Count(); ++i) {
            // Seen without colour, the patterns still tell the right answer from the wrong ones.
            const auto isSame = [](const Image* a, const Image* b) {
                return a->color == b->color && a->node->LocalScale() == b->node->LocalScale();
            };
            const auto isSameWithoutColour = [](const Image* a, const Image* b) {
                return a->sprite == b->sprite && a->node->LocalScale() == b->node->LocalScale();
            };
            // Equality with the winning index works both ways: the right answer must match in
            // full, and a wrong one must differ somewhere. Sizes are part of the match, so a wrong
            // answer may differ in size alone.
            ASSERT_EQ(std::equal(planets.begin() + 1, planets.end(), quiz->answerArray[i].imageArray.begin() + 1,
                                 isSameWithoutColour),
                      i == quiz->winIndex);
            // The sun and the answer's chart come first.
            ASSERT_EQ(
                std::equal(planets.begin() + 1, planets.end(), quiz->answerArray[i].imageArray.begin() + 1, isSame),
                i == quiz->winIndex);
        }
    }
}

TEST_F(Mill, TheMachineStaysDownOnlyWithFourTapsAndTheHook) {
    const auto winch = Scenes::Find<LeverageTriggerMill>();
    struct Case {
        int taps;
        bool isHook;
        float lowest, last;
    };
    // Three taps bring the machine down to 4.4, and it rises to 6.6 again. Four reach 0, where it
    // stays if there is a hook. That case comes last because the others end at 6.6, ready for the
    // next run.
    for (const Case run : {Case{3, true, 4.4f, 6.6f}, Case{4, false, 0, 6.6f}, Case{4, true, 0, 0}}) {
        player->node->SetPosition(winch->leverageSA->node->Position());
        winch->isHook = run.isHook;
        for (int i = 0; i < run.taps; ++i) winch->StartAction();
        // Starts above the machine's resting height of 6.6, so the first sample replaces it. The
        // condition below doubles as the probe that records the lowest point during the wait.
        float lowest = 10;
        ASSERT_TRUE(PlayUntil([&] {
            lowest = std::min(lowest, winch->flyMachineT->LocalPosition().y);
            return !player->isFreezed;
        }));
        EXPECT_NEAR(lowest, run.lowest, 0.15f);
        EXPECT_NEAR(winch->flyMachineT->LocalPosition().y, run.last, 0.01f);
        EXPECT_EQ(winch->flyMachineTriggerGO->Active(), run.last == 0);
    }
}

TEST_F(Mill, TheGhostWaitsUntilTheHeroIsFree) {
    The<ActionObjectBee>("TouchStone")->StartAction();
    ASSERT_TRUE(PlayUntilHeroRests());
    // Holds the hero as another action would and puts him at x = 22. Twelve seconds must then pass
    // without the ghost freeing him or vanishing, and its scene may end only after the release.
    player->Freez();
    player->node->SetPosition({22, 0});
    Play(12);
    EXPECT_TRUE(player->isFreezed);
    EXPECT_TRUE(At("Wisp")->Active());

    player->UnFreez();
    EXPECT_TRUE(PlayUntil([] { return AchievementsManager::Instance->isReceived(8); }));
    EXPECT_FALSE(player->isFreezed);
}

}  // namespace
