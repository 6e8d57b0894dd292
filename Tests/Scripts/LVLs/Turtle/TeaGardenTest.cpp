/*
 * Brews cups in the tea puzzle, then checks its verdicts, its phases, taps on tipped items and the
 * glasses puzzle behind it. A cup takes leaves, then tea, then a sweetener, and an item can be
 * used while its canvas groups let raycasts through. The helpers wait for that state, click once
 * to start a pour and again to stop it, so they must be called in the order of the cup.
 */
#include "Scripts/LVLs/Turtle/BigPlantTriggerTurtle.h"
#include "Scripts/LVLs/Turtle/OverlayTriggersTurtle.h"
#include "Tests/Scripts/Level.h"
#include "Tests/Support/LensSearch.h"

namespace {

class TeaGarden : public Level {
protected:
    enum class Verdict { TooLittle, Right, TooMuch };

    TeaGarden() {
        Launch("Turtle");
        PlayUntilHeroRests();
        tea = Scenes::Find<TeaPuzzleTurtle>();
    }
    static bool Offered(Ref<Node> item) { return CanvasGroup::AllowsRaycasts(*item); }
    bool Await(Ref<Node> item, float seconds = 30) {
        return PlayUntil([&] { return Offered(item); }, seconds);
    }
    // Calls the button's handler directly, with no pointer or raycast, so it would also work on an
    // item that is not offered. Callers check Offered or Await first.
    static void Click(Ref<Node> item) { item->GetInChildren<Button>()->onClick(); }
    void Open() {
        tea->node->SetActive(true);
        tea->ActivePuzzle();
    }
    // The second wait is for the item to be offered again while it pours, since the stopping click
    // needs it. If the puzzle has withdrawn the item by the time enough holds, that click is left
    // out.
    void Pour(Ref<Node> item, const std::function<bool()>& enough) {
        ASSERT_TRUE(Await(item));
        Click(item);
        Await(item);
        PlayUntil(enough);
        if (Offered(item)) Click(item);
    }
    void PourLeaves(int extraLayers = 0) {
        // A layer that has begun still lands after the stop, so the click comes one layer early.
        // With a target of 3 and one layer too few, it stops at index 1 and the cup ends at 2.
        Pour(tea->jarT, [&] { return tea->teaLayerIndex == tea->target + extraLayers - 1; });
    }
    void PourTea(Ref<Node> pot, float miss = 0) {
        // Tea that has left the pot still lands after the stop. This is its share of the level,
        // and the pour is stopped that much early.
        const float inFlight = TeaPuzzleTurtle::kTeaDropsInFlight * tea->blackTeaLiquid.timeStep / 10 * 700;
        ASSERT_TRUE(Await(pot));
        // With so little lacking, waiting for the level would overshoot, as the stop comes late by
        // the time the pot has tipped. The condition itself plays one second and then ends the
        // pour.
        if (const float lack = tea->target + miss - tea->Level(); lack < 2 * inFlight) {
            return Pour(pot, [&] { return Play(1), true; });  // a dash
        }
        Pour(pot, [&] { return tea->Level() >= tea->target + miss - inFlight; });
    }
    // Returns without waiting for the verdict on the tea, so the caller has to await the
    // sweetener.
    void ReachSweetener(Ref<Node> pot) {
        Open();
        PourLeaves();
        PourTea(pot);
    }

    Ref<TeaPuzzleTurtle> tea;
};

TEST_F(TeaGarden, LeavesAreJudgedByWholeLayers) {
    Open();
    // The order matters: too much empties the cup, too little keeps its layers, and the last round
    // adds the one that is missing.
    for (const auto& [extraLayers, verdict] :
         {std::pair{1, Verdict::TooMuch}, {-1, Verdict::TooLittle}, {0, Verdict::Right}}) {
        // Leaves and tea share the target field, so it is copied before a right verdict can move
        // on to the tea.
        const int asked = tea->target;
        PourLeaves(extraLayers);
        Play(7);
        EXPECT_EQ(Offered(tea->teaPotT), verdict == Verdict::Right);
        EXPECT_EQ(Offered(tea->jarT), verdict != Verdict::Right);
        EXPECT_EQ(tea->teaLayerIndex, verdict == Verdict::TooMuch ? 0 : asked + extraLayers);
    }
}

TEST_F(TeaGarden, TeaIsJudgedWithinThirtyOfTheMarker) {
    Open();
    PourLeaves();
    // A miss of 36 lies 6 beyond the limit of 30, which leaves room for the error of a pour. The
    // two overshoots empty the cup, the shortfall stays in it, and the last pour tops it up.
    for (const auto& [miss, verdict] :
         {std::pair{90, Verdict::TooMuch}, {36, Verdict::TooMuch}, {-36, Verdict::TooLittle}, {0, Verdict::Right}}) {
        PourTea(tea->teaPotT, miss);
        Play(7);
        EXPECT_EQ(tea->Level() == 0, verdict == Verdict::TooMuch) << miss;
        EXPECT_EQ(Offered(tea->honeyPotT), verdict == Verdict::Right) << miss;
    }
}

TEST_F(TeaGarden, TheSweetenerWinsOnlyNearTheBrim) {
    ReachSweetener(tea->teaPotT);
    // The level is at 0 or above from the start, so the first pour stops as soon as it can. The
    // second goes on from there to 630.
    for (const auto& [stopAt, wins] : {std::pair{0, false}, {630, true}}) {
        const float level = stopAt;
        Pour(tea->honeyPotT, [&] { return tea->Level() >= level; });
        Play(3.5f);
        EXPECT_EQ(tea->isWin, wins) << tea->Level();
    }
}

TEST_F(TeaGarden, NeitherClosingNorReopeningSkipsACupAndTheThirdOpensTheGlasses) {
    const struct {
        Ref<Node> pot, sweetener;
    } cups[] = {{tea->teaPotT, tea->honeyPotT}, {tea->jugT, tea->honeyPotT}, {tea->teaPotT, tea->caramelT}};
    int served = 0;
    for (const auto& cup : cups) {
        EXPECT_FALSE(tea->glassesPuzzleTriggerCollider2D->Enabled());
        Open();
        // This opens the puzzle a second time without a close between, which must not cost or
        // grant a phase.
        ReachSweetener(cup.pot);
        ASSERT_TRUE(Await(cup.sweetener));
        Click(cup.sweetener);
        // Closing is asked for at every check while the sweetener still pours. The comma yields
        // the hero's state, so this ends once he is released, and the phase must have gone up by
        // exactly two: 2, 4, 6.
        ASSERT_TRUE(PlayUntil([&] { return tea->ClosePuzzle(), !player->isFreezed; }, 40));
        EXPECT_EQ(tea->phaseIndex, 2 * ++served);

        // Freezes him as some other action would. A release that the closed puzzle still had
        // pending would show within these five seconds.
        player->Freez();
        Play(5);
        EXPECT_TRUE(player->isFreezed);
    }
    EXPECT_TRUE(tea->glassesPuzzleTriggerCollider2D->Enabled());
}

TEST_F(TeaGarden, TappingTheCaramelOverAndOverWinsItsCupOnce) {
    // A cup takes two phases, so 4 is the start of the third, the one with caramel.
    tea->phaseIndex = 4;
    ReachSweetener(tea->teaPotT);
    const auto tapUntilReleased = [&] {
        if (Offered(tea->caramelT)) Click(tea->caramelT);
        Play(0.25f);
        EXPECT_FALSE(tea->isWin && tea->isThirdItemAction);
        return !player->isFreezed;
    };
    // At most 800 taps a quarter of a second apart, or 200 seconds. A cup won twice would end
    // beyond 6.
    for (int taps = 0; taps < 800 && !tapUntilReleased();) ++taps;
    EXPECT_EQ(tea->phaseIndex, 6);
}

// Each tips over the cup as it pours, away from where it stood and from the finger that asked for it.
class TippedItems : public TeaGarden {
protected:
    /// At the corner of where it stood that is farthest from where it has tipped to.
    void TapWhereItStood(Ref<Node> item, const bool& pouring) {
        ASSERT_TRUE(Await(item));
        // Bounds and transform are taken before the click, because the click tips the item away
        // from them.
        const Rect stood = item->Get<Image>()->Bounds();
        const Affine upright = item->LocalToWorld();
        Click(item);
        ASSERT_TRUE(Await(item)) << "tipped";
        // The flag is a reference into the puzzle, so this reads its present value and the last
        // check reads it again after the tap.
        ASSERT_TRUE(pouring);
        const Vec2 tipped = item->LocalToWorld() * stood.Center();
        Vec2 farthest = tipped;
        for (const Vec2 corner :
             {stood.min, stood.max, Vec2(stood.min.x, stood.max.y), Vec2(stood.max.x, stood.min.y)}) {
            // Goes 85 percent of the way from the centre to the corner, so that the point stays
            // inside the picture's edge.
            const Vec2 inside = upright * Mix(stood.Center(), corner, 0.85f);
            if (Distance(inside, tipped) > Distance(farthest, tipped)) farthest = inside;
        }
        // A real pointer is used here instead of Click, since the question is what a tap at that
        // place reaches.
        ASSERT_TRUE(hands.MoveTo(Camera::Main()->WorldToScreen(farthest)));
        hands.Press(Hands::Target::UI);
        Frames(2);
        hands.Release();
        Frames(2);
        EXPECT_FALSE(pouring) << item->name << ": a tap where it stood stops its pour";
    }

    Hands hands{Hands::Device::Mouse, [this] { Frames(); }};
};

TEST_F(TippedItems, TheJarTheTeapotAndTheCaramelOfTheThirdCup) {
    tea->phaseIndex = 4;
    Open();
    TapWhereItStood(tea->jarT, tea->isFirstItemAction);
    Play(4);
    EXPECT_EQ(tea->teaLayerIndex, 1) << "the layer that it had begun";
    PourLeaves();
    TapWhereItStood(tea->teaPotT, tea->isSecondItemAction);
    // The short pour may have been enough already. Either the teapot is offered for more or the
    // caramel is next, and tea is added just in the first case.
    PlayUntil([&] { return Offered(tea->teaPotT) || Offered(tea->caramelT); }, 10);
    if (!Offered(tea->caramelT)) PourTea(tea->teaPotT);
    TapWhereItStood(tea->caramelT, tea->isThirdItemAction);
}

TEST_F(TippedItems, TheJarAndTheJugOfTheSecondCup) {
    tea->phaseIndex = 2;
    Open();
    TapWhereItStood(tea->jarT, tea->isFirstItemAction);
    Play(4);
    PourLeaves();
    TapWhereItStood(tea->jugT, tea->isSecondItemAction);
}

TEST_F(TeaGarden, ADropThatIsReusedWhileItFadesComesBackSolid) {
    Open();
    PourLeaves();
    // Two dashes of a second each, so that the second can take up drops which are still fading
    // from the first.
    for (int dash = 0; dash < 2; ++dash) Pour(tea->teaPotT, [&] { return Play(1), true; });
    // Long enough for a leftover fade to finish, which would leave its drop with an alpha below 1.
    Play(10);
    for (const Ref<Node> drop : tea->secondItemSpawnerT->Children()) {
        ASSERT_EQ(drop->Child(0)->Get<Image>()->color.a, 1);
    }
}

TEST_F(TeaGarden, TheLotusLeavesAHeroAloneWhomAnotherActionHolds) {
    Scenes::Find<BigPlantTriggerTurtle>()->StartAction();
    // He is frozen again after the lotus has started, so its ending must not release him.
    player->Freez();
    Play(10);
    EXPECT_TRUE(player->isFreezed);
}

TEST_F(TeaGarden, EveryDealOfLensesTakesFewPresses) {
    const GlassesPuzzleTurtle& glasses = *Scenes::Find<GlassesPuzzleTurtle>();
    const List<Ref<Node>> cells = glasses.node->Find("Cells")->Children();
    for (const Node* left : cells) {
        // Both orders of a pair are tried, since the left and right lens are separate pieces. A
        // deal without a solution fails before its length is compared.
        for (const Node* right : cells) {
            if (left == right) continue;
            const auto presses = ShortestPresses(glasses, {left, right});
            ASSERT_TRUE(presses);
            EXPECT_LE(presses->Count(), 16) << left->name << " and " << right->name;
        }
    }
}

}  // namespace
