/*
 * Plays the garden from the scarecrow's shake to the crate puzzle. The fixture's Arrive launches
 * the level and must run before Shake or PlayUntilStill, which use the scarecrow that it finds. A
 * shake of four taps opens the beds, so the tests that carry a vegetable begin with one and wait
 * for it to end and for the hero to rest. The crate tests work on the puzzle directly, without the
 * walk through the garden, and the last test repeats the launch over a range of seeds.
 */
#include "Scripts/LVLs/Garden/BubbleTriggerGarden.h"
#include "Scripts/LVLs/Garden/ElementPuzzleGarden.h"
#include "Scripts/LVLs/Garden/ScarecrowTriggerGarden.h"
#include "Scripts/LVLs/Garden/VegatableItemGarden.h"
#include "Tests/Scripts/Level.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Packing.h"

namespace {

class Garden : public Level {
protected:
    void Arrive() {
        Launch("Garden");
        PlayUntilHeroRests();
        scarecrow = Scenes::Find<ScarecrowTriggerGarden>();
        crows = scarecrow->crowsGarden;
    }
    void Shake(int taps) {
        for (int i = 0; i < taps; ++i) scarecrow->StartAction();
    }
    bool PlayUntilStill() {
        return PlayUntil([&] { return !scarecrow->shake; });
    }

    Ref<ScarecrowTriggerGarden> scarecrow;
    Ref<CrowsGarden> crows;
};

TEST_F(Garden, OnlyTheFourthTapOfOneShakeOpensTheBeds) {
    Arrive();
    // Taps must not add up across shakes: 3 and then 1 make four in total, yet the beds stay shut
    // because the shake came to rest in between. The 4 in a single shake opens them.
    for (const int taps : {3, 1, 4}) {
        Shake(taps);
        ASSERT_TRUE(PlayUntilStill());
        EXPECT_EQ(scarecrow->secondNodeMoveZoneGO->Active(), taps == 4);
        EXPECT_FALSE(player->isFreezed);
    }
    // By now the last shake was a long one, so the crows have been driven off and none of their
    // triggers may still react.
    for (const auto& crow : crows->crowList) EXPECT_FALSE(crow.triggerCollider->Enabled());
}

TEST_F(Garden, EachTapOfAShakeLightsAPipAndTheHintGoesWithTheShake) {
    Arrive();
    const Ref<TapRhythm> pips = scarecrow->tapRhythm;
    const auto shown = [&] { return pips->node->ActiveInHierarchy() && pips->node->Get<Skeleton>()->Alpha() > 0; };
    EXPECT_FALSE(shown());
    // The taps come 0.2 s apart, close enough to belong to one shake. The fifth goes beyond the
    // four pips and must leave the count at 4.
    for (int taps = 1; taps <= 5; ++taps) {
        Shake(1);
        Play(.2f);
        EXPECT_EQ(pips->Lit(), std::min(taps, 4)) << taps;
        EXPECT_TRUE(shown());
    }
    ASSERT_TRUE(PlayUntilStill());
    EXPECT_FALSE(shown());
    EXPECT_EQ(pips->Lit(), 0);
}

TEST_F(Garden, AShakeThatIsCutShortIsForgottenAndTheCrowReturns) {
    Arrive();
    // The trigger is switched off by hand so that finding it enabled at the end can only mean that
    // the crow came back.
    crows->crowList[0].triggerCollider->SetEnabled(false);
    crows->CrowFly(0);
    Shake(4);
    Play(1);
    // Deactivating the node in the middle of the shake must clear its flag, its tap count and the
    // long-shake mark, or the next shake would start with taps already counted.
    scarecrow->node->SetActive(false);
    EXPECT_FALSE(scarecrow->shake);
    EXPECT_EQ(scarecrow->activationCount, 0);
    EXPECT_FALSE(scarecrow->isLongShake);
    EXPECT_TRUE(PlayUntil([&] { return crows->crowList[0].triggerCollider->Enabled(); }));
}

TEST_F(Garden, ACrowThatWaitsOutALongShakeStaysOutOfSight) {
    Arrive();
    const CrowsGarden::Crow& crow = crows->crowList[0];
    crows->CrowFly(0);
    PlayUntil([&] { return crow.isOutOfSight; });
    // Taken once the crow is out of sight and compared exactly after the long shake has begun to
    // drive crows away. A crow that started a second flight from here would have moved within the
    // half second.
    const Vec2 away = crow.sa->BoneToWorld("crow").origin;
    Play(2);
    Shake(4);
    PlayUntil([&] { return scarecrow->isDriveAwayCrow; });
    Play(0.5f);
    EXPECT_EQ(crow.sa->BoneToWorld("crow").origin, away);
}

TEST_F(Garden, AVegetableIsCarriedSmallAndLandsInTheBarrowAtItsOwnSize) {
    for (const float fps : {30.0f, 144.0f}) {
        // The step is set before the scene runs, so that the whole carry and throw happens at 30
        // and then at 144 frames per second. A scale that was changed by a fixed amount per frame
        // would end differently in the two passes.
        frameSeconds = 1 / fps;
        Arrive();
        Shake(4);
        ASSERT_TRUE(PlayUntilStill());
        ASSERT_TRUE(PlayUntilHeroRests());
        const Ref<VegatableItemGarden> slot = Scenes::FindAll<VegatableItemGarden>()[0];
        const Ref<Node> vegetable = slot->node->Parent();
        // World scale is compared, because the scales of the parents count towards the size that
        // is seen, and abs ignores a mirrored axis.
        const float ownSize = std::abs(vegetable->LocalToWorld().Scale().y);
        slot->StartAction();
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_LT(std::abs(vegetable->LocalToWorld().Scale().y), ownSize * 0.8f) << "carried at full size";
        slot->bubbleTriggerGarden->StartAction();
        Play(3);
        EXPECT_NEAR(std::abs(vegetable->LocalToWorld().Scale().y), ownSize, ownSize * 0.02f) << fps << " fps";
    }
}

// He stands beside a vegetable, not over it, and a tap on its marker pulls it; a tap on the barrow throws it there.
TEST_F(Garden, AVegetableIsPulledByATapOnItsMarkerAndThrownByATapOnTheBarrow) {
    for (const int index : {3, 7}) {
        Restart();
        Arrive();
        Shake(4);
        ASSERT_TRUE(PlayUntilStill());
        ASSERT_TRUE(PlayUntilHeroRests());
        const Ref<VegatableItemGarden> item = Scenes::FindAll<VegatableItemGarden>()[index];
        const Ref<Node> vegetable = item->node->Parent();
        // The marker's place and the bed's x are noted before anything is pulled, since the
        // vegetable has left its bed by the time they are used.
        const Vec2 marker = item->node->Child(0)->Position();
        const float bedX = vegetable->Position().x;
        EXPECT_LT(Distance(marker, vegetable->LocalToWorld().origin), 0.6f) << index;
        // He is walked there in legs, resting after each, so that the next tap is made from a
        // standstill.
        for (const float x : {-4.0f, 3.0f}) {
            Tap({x, -3});
            ASSERT_TRUE(PlayUntilHeroRests());
        }
        Tap(item->targetTransform->Position());
        ASSERT_TRUE(PlayUntilHeroRests());
        Tap(marker);
        ASSERT_TRUE(PlayUntil([&] { return item->bubbleTriggerGarden->itemT == vegetable; })) << index;
        EXPECT_GT(std::abs(player->node->Position().x - bedX), 0.9f) << index;
        // Walked along the path to the hedgehog's end of the barrow, a tap on the barrow's wheel throws.
        for (const float x : {6.0f, 11.5f}) {
            Tap({x, -3});
            ASSERT_TRUE(PlayUntilHeroRests());
        }
        Tap(Scenes::FindNode("Barrow")->Position() + Vec2(1.7f, 0.5f));
        // An empty itemT alone says that the vegetable has left his hands; waiting for the freeze
        // to end as well lets the whole throw play out before his position is read.
        ASSERT_TRUE(PlayUntil([&] { return !item->bubbleTriggerGarden->itemT && !player->isFreezed; }));
        EXPECT_LT(player->node->Position().x, 18.2f) << "beyond the barrow";
    }
}

TEST_F(Garden, EveryVariantTilesTheCrate) {
    Launch("Garden");
    const Ref<VegatablesPuzzleGarden> crate = Scenes::Find<VegatablesPuzzleGarden>();
    EXPECT_GE(crate->variantList.Count(), 3);
    for (const auto& variant : crate->variantList) {
        // A variant holds indices into elementList, not shapes, so the cells of its pieces are
        // gathered first. The packing then has to succeed for the variant as a whole; where the
        // pieces end up does not matter here.
        List<VegatablesPuzzleGarden::Cells> shapes;
        for (const int index : variant.elementIndexArray) {
            const List<Vec2>& cells = crate->elementList[index].cellPosList;
            shapes.emplace_back(cells.begin(), cells.end());
        }
        VegatablesPuzzleGarden::Cells origins;
        EXPECT_TRUE(Pack(shapes, origins)) << testing::PrintToString(variant.elementIndexArray);
    }
}

// Taken off the middle of a cell and thrown quickly at a cell of the crate, a piece lands where the pointer left it,
// also when it is caught on its way back from a drop that missed.
TEST_F(Garden, APieceLandsWhereThePointerLetsGoOfIt) {
    for (const Hands::Device device : {Hands::Device::Touch, Hands::Device::Mouse}) {
        for (const bool caughtOnItsWayBack : {false, true}) {
            Restart();
            Launch("Garden");
            const Ref<VegatablesPuzzleGarden> crate = Scenes::Find<VegatablesPuzzleGarden>();
            crate->node->SetActive(true);
            crate->ActivePuzzle();
            Play(2);
            const Ref<ElementPuzzleGarden> piece = crate->boardT->GetOnEachChild<ElementPuzzleGarden>()[0];
            Hands hands(device, [this] { Frames(); });
            const Vec2 board = ScreenPosition(*crate->boardT);
            // Two screen points one pixel apart are converted to board space, and their difference
            // is the board units in a pixel. Dividing by it goes the other way: at 2 units per
            // pixel, a point 100 units from the board's origin lies 50 pixels away.
            const Vec2 unitsPerPixel =
                ScreenToLocal(*crate->boardT, board + 1.0f) - ScreenToLocal(*crate->boardT, board);
            const auto onScreen = [&](Vec2 boardPoint) { return board + boardPoint / unitsPerPixel; };
            const auto throwTo = [&](Vec2 boardPoint) {
                // The second aim catches up with a piece that is gliding.
                for (int aim = 0; aim < 2; ++aim) {
                    ASSERT_TRUE(hands.MoveTo(ScreenPosition(*piece->node->Child(0)) + Vec2(30, -25)));
                }
                hands.Press(Hands::Target::UI);
                Frames(1);
                // The pointer holds the piece away from its origin. Adding the same offset to the
                // destination brings the piece itself, not the pointer, to boardPoint.
                const Vec2 taken = hands.Position() - ScreenPosition(*piece->node);
                ASSERT_TRUE(hands.MoveTo(onScreen(boardPoint) + taken));
                hands.Release();
                Frames(3);
            };
            if (caughtOnItsWayBack) {
                const Vec2 home = piece->defLocalPos;
                // The miss goes 700 units up or down, whichever leads away from the nearer end: a
                // home at y = 600 gives -100, one at 300 gives 1000.
                throwTo({home.x, home.y > 500 ? home.y - 700 : home.y + 700});
                ASSERT_TRUE(piece->usedPosArray.empty());
                Play(0.1f);
                // Still more than 300 units from home, the piece is surely in flight when the next
                // throw catches it.
                ASSERT_GT(Distance(piece->node->LocalPosition(), home), 300);
            }
            const glm::ivec2 origin{2, 1};
            throwTo(VegatablesPuzzleGarden::CentreOf(origin) + Vec2(40, -40));
            // posArray holds the cells relative to the piece's origin, so a cell (1, 0) dropped at
            // (2, 1) should occupy (3, 1). The drop is 40 units off the cell's centre on both axes
            // and must still snap to it.
            VegatablesPuzzleGarden::Cells expected = piece->posArray;
            for (glm::ivec2& cell : expected) cell += origin;
            EXPECT_EQ(piece->usedPosArray, expected) << "by " << (device == Hands::Device::Mouse ? "mouse" : "touch")
                                                     << (caughtOnItsWayBack ? ", caught on its way back" : "");
        }
    }
}

TEST_F(Garden, EveryGardenHoldsThreeWantedVegetables) {
    std::set<std::string> wishes;
    // The wishes are drawn from the seed, so a single launch would prove little. Over 24 seeds the
    // first wish must also take four different values.
    for (uint64_t seed = 0; seed < 24; ++seed) {
        Restart({.seed = seed});
        Launch("Garden");
        const Ref<VegatablesGarden> beds = Scenes::Find<VegatablesGarden>();
        wishes.insert(beds->winSpriteList[0]->name);
        EXPECT_FALSE(beds->puzzleTriggerGO->Active());
        // The sprites of all the beds are handed in, wanted or not. The puzzle opens only if the
        // wanted ones are among them.
        for (const Node* slot : beds->vegatableTList) beds->VegatablesCheck(slot->Get<SpriteRenderer>()->sprite);
        EXPECT_TRUE(beds->puzzleTriggerGO->Active()) << "seed " << seed;
    }
    EXPECT_EQ(wishes.size(), 4u);
}

}  // namespace
