/*
 * Works the workshop scene's controls by tapping them, and checks the log panel, the ribbon and
 * its beads, two overlays, and how the hero's place changes his size and the fern's drawing order.
 * Overlays and actions must leave him free at the end.
 */
#include "Tests/Scripts/Level.h"

class WorkshopTest : public Level {
protected:
    void SetUp() override { Launch("Workshop"); }

    static bool LogShows(std::string_view text) { return The<Text>("Lines")->text.find(text) != std::string::npos; }

    void Open(std::string_view overlay) {
        The<Puzzle>(overlay)->ActivePuzzle();
        Play(1.2f);
    }
};

TEST_F(WorkshopTest, TheHarnessFeedsBothLogsThroughEitherPointer) {
    Tap("EngineLog");
    EXPECT_TRUE(LogShows("Vantor console log. Timer(0:0:0) Message number: 0"));
    Tap("EngineLog");

    Tap("FireButtons");
    EXPECT_TRUE(EventSystem::Current()->inputOverride);
    // Halfway through it is edge on.
    for (int i = 0; i < 36; ++i) Tap("Harness");
    // This quaternion is 175 degrees about y, as the cosine of 87.5 degrees is 0.04362. That is
    // the state after 35 steps of 5 degrees, and the thirty-sixth brings 180, where the cog's
    // width is mirrored to -1.
    EXPECT_TRUE(LogShows("OBJECT NAME [Harness]\nROTATION (0.00000, 0.99905, 0.00000, 0.04362)"));
    EXPECT_NEAR(At("Cog")->LocalScale().x, -1, 1e-4f);
}

TEST_F(WorkshopTest, TheMouseDrawsARibbonForTheBeads) {
    Tap(Vec2(-2, 4));
    Tap(Vec2(4, 2));
    EXPECT_FALSE(The<MeshRenderer>("Ribbon")->indices.empty());
    Tap("Click");
    EXPECT_EQ(At("Ribbon")->ChildCount(), 50);
}

TEST_F(WorkshopTest, BothOverlaysGiveTheHeroBack) {
    Open("Ropes");
    EXPECT_EQ(The<LineRenderer>("Cord3")->points.Count(), 4);
    The<Puzzle>("Ropes")->Close();
    EXPECT_TRUE(PlayUntilHeroRests());

    Open("Web");
    for (const Ref<Node>& strand : At("Strands")->Children()) {
        // The press is sent straight to the strand, so none has to be aimed at on the screen.
        PointerHandler::Send(*strand, &PointerHandler::OnPointerDown, {});
    }
    EXPECT_TRUE(PlayUntilHeroRests());
}

TEST_F(WorkshopTest, TheCornerShrinksTheHeroAndTheFernChangesSides) {
    // At y -5.1 the fern must be drawn behind him, and at -4.7, farther up, in front of him.
    player->NewPath(Vec2(0, -5.1f));
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_LT(The<SortingGroup>("Fern")->sortingOrder, 0);

    player->NewPath(Vec2(-10, -4.7f));
    ASSERT_TRUE(PlayUntilHeroRests());
    Frames(3);
    EXPECT_GT(The<SortingGroup>("Fern")->sortingOrder, 0);
    EXPECT_NEAR(player->node->LocalScale().y, 0.8f, 0.01f);

    The<ActionObjectBee>("Cheer")->StartAction();
    EXPECT_FALSE(player->skeletonAnimation->node->Active());
    EXPECT_TRUE(PlayUntilHeroRests());
}
