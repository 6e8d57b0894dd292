/*
 * Plays the arcade machines of CaveInsideCity through their click, charge and launch handlers, and
 * checks what they pay into the one purse they share. Some tests close a machine in the middle of
 * a run and look at what is paid and what the next opening finds. Others set the hardest obstacles
 * by hand and steer through them, to show that they can be passed. The prize table of the pinball
 * is checked without a scene.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Bird/BirdPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Climb/ClimbPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Duck/DuckPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Mole/MolePuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Pinball/PinballPuzzleCaveInsideCity.h"
#include "Tests/Scripts/Level.h"

namespace {

class ArcadeMachines : public Level {
protected:
    ArcadeMachines() {
        Launch("CaveInsideCity");
        Play(1);
        PlayUntilHeroRests();
        purse = CoinsCaveInsideCity::Instance;
    }

    template <class Machine>
    Ref<Machine> Open() {
        // Looks the machine up in the running scene, so a second opening gives the same object and
        // references from the first one stay usable.
        const Ref<Machine> machine = Scenes::Find<Machine>();
        machine->ActivePuzzle();
        PlayUntil([&] { return machine->canvasGroup->blocksRaycasts; });
        return machine;
    }
    bool PlayUntilClosed(const Puzzle* machine) {
        return PlayUntil([&] { return !machine->puzzleGO->Active(); }, 5);
    }
    // A mole counts as up while its button is interactable. Gives the first one found, or an empty
    // reference when all are down.
    static Ref<Button> MoleThatIsUp(const MolePuzzleCaveInsideCity* machine) {
        for (const Ref<Button>& button : machine->molesT->GetAllInChildren<Button>()) {
            if (button->interactable) return button;
        }
        return {};
    }

    Ref<CoinsCaveInsideCity> purse;
};

TEST_F(ArcadeMachines, ACrashDuringTheClosingFadePaysAndStillReleasesTheHero) {
    const auto duck = Open<DuckPuzzleCaveInsideCity>();
    duck->ClickButton();
    // Short enough that the duck is still running when the machine closes; with nobody jumping, it
    // crashes during the fade.
    Play(0.5f);
    duck->Close();
    ASSERT_TRUE(PlayUntilClosed(duck));
    EXPECT_GT(purse->Count(), 0);
    // Score and purse can be equal only because the purse was empty before this run.
    EXPECT_EQ(duck->endScoreText->text, std::to_string(purse->Count()));
    EXPECT_FALSE(player->isFreezed);
}

TEST_F(ArcadeMachines, TheBirdWaitsAfterARunThatWasClosedMidway) {
    const auto bird = Open<BirdPuzzleCaveInsideCity>();
    const Vec2 perch = bird->birdT->LocalPosition();
    bird->ClickButton();
    // The first click starts the run and this one is a tap in flight, so the machine closes with
    // the bird already moving.
    bird->ClickButton();
    bird->Close();
    ASSERT_TRUE(PlayUntilClosed(bird));
    ASSERT_EQ(purse->Count(), 0);

    Open<BirdPuzzleCaveInsideCity>();
    // A distance below 1 rather than an exact match leaves room for slight movement at the perch.
    EXPECT_LT(Distance(bird->birdT->LocalPosition(), perch), 1);
}

TEST_F(ArcadeMachines, TheDuckClearsTheClosestPairOfMushroomsAtTheStartingSpeed) {
    const auto duck = Open<DuckPuzzleCaveInsideCity>();
    const auto pair = duck->sectionsT->GetInChildren<SectionDuckPuzzleCaveInsideCity>()->mushrromsT->Children();
    ASSERT_EQ(pair.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        pair[i]->SetActive(true);
        // Leaves 400 between the two, one on each side of the section's middle.
        pair[i]->SetLocalPosition({i == 0 ? -200 : 200, 0});
    }
    duck->ClickButton();
    for (const Node* mushroom : pair) {
        // Measured in the duck's own space: positive while the mushroom is ahead, negative once it
        // is behind.
        const auto distance = [&] { return duck->duckT->ToLocal(mushroom->Position()).x; };
        // Jumps 300 before the first mushroom but only 200 before the second, since the landing
        // from the first jump takes up part of the gap.
        ASSERT_TRUE(PlayUntil([&] { return distance() < (mushroom == pair[0] ? 300 : 200); }, 3));
        duck->ClickButton();
        ASSERT_TRUE(PlayUntil([&] { return distance() < -100; }, 3));
    }
    EXPECT_TRUE(duck->IsRunning());
}

// The gaps lie as far apart in height, and as close together, as they can be dealt. Nobody taps more than four times a
// second.
TEST_F(ArcadeMachines, TheBirdClearsTheSteepestRiseAndDiveBetweenPipes) {
    constexpr float kPipeCleared = 200, kLowestFlight = 130, kTapSeconds = 0.25f;
    // With -200 the gaps lie at -200, 200 and -200, with 200 at -200, 200 and -200 reversed. The
    // sideways shifts bring the second and third pipes 400 closer, so one round has the dive on
    // the short stretch and the other the rise.
    for (const float firstHeight : {-200, 200}) {
        const auto bird = Open<BirdPuzzleCaveInsideCity>();
        const auto sections = bird->sectionsT->GetOnEachChild<SectionBirdPuzzleCaveInsideCity>();
        sections[0]->pipesT->SetLocalPosition({-200, firstHeight});
        sections[1]->pipesT->SetLocalPosition({200, -firstHeight});
        sections[2]->pipesT->SetLocalPosition({-200, firstHeight});
        bird->ClickButton();
        // Kept across the sections, so passing a pipe does not allow an earlier tap.
        float sinceTap = 0;
        for (const auto& section : sections) {
            // The condition also does the flying. It runs as time passes, adds up the time since
            // the last tap, and taps once the bird is more than 130 below the gap and 0.25 seconds
            // have gone by.
            PlayUntil([&] {
                const Vec2 fromGap = section->pipesT->ToLocal(bird->birdT->Position());
                sinceTap += frameSeconds;
                if (!bird->IsRunning() || fromGap.x > kPipeCleared) return true;
                if (fromGap.y < -kLowestFlight && sinceTap >= kTapSeconds) {
                    bird->ClickButton();
                    sinceTap = 0;
                }
                return false;
            });
            // The wait ends on a crash as well as on a cleared pipe; this tells the two apart.
            ASSERT_TRUE(bird->IsRunning()) << firstHeight;
        }
        bird->Close();
        ASSERT_TRUE(PlayUntilClosed(bird));
    }
}

TEST_F(ArcadeMachines, TheClimberCrossesBetweenFullRowsOnOppositeWallsEarlyOrLate) {
    // How far below the second row's middle he leaps.
    for (const float lead : {1200, 550}) {
        const auto climb = Open<ClimbPuzzleCaveInsideCity>();
        const auto sections = climb->sectionsT->GetOnEachChild<SectionClimbPuzzleCaveInsideCity>();
        const bool startsRight = climb->personeT->LocalPosition().x > 0;
        for (const int i : {1, 2}) {
            sections[i]->thornsT->SetActive(true);
            // When he starts on the right, section 1 gets 180 and section 2 gets 0; otherwise they
            // swap. Either way the two rows face each other from opposite walls.
            sections[i]->thornsT->SetLocalAngle((i == 1) == startsRight ? 180 : 0);
            for (Node* thorn : sections[i]->thornsT->Children()) thorn->SetActive(true);
        }
        // Height above the middle of the second row, negative while he is still below it.
        const auto height = [&] { return sections[2]->node->ToLocal(climb->personeT->Position()).y; };
        climb->ClickButton();
        ASSERT_TRUE(PlayUntil([&] { return height() > -lead; }));
        // The first click set him climbing; this one is the leap, made 1200 or 550 below the row.
        climb->ClickButton();
        ASSERT_TRUE(PlayUntil([&] { return height() > 450; })) << lead;
        climb->Close();
        ASSERT_TRUE(PlayUntilClosed(climb));
    }
}

TEST_F(ArcadeMachines, MolesStartAfreshAfterAClosingAndEveryWinPays) {
    const auto moles = Open<MolePuzzleCaveInsideCity>();
    moles->Close();
    ASSERT_TRUE(PlayUntilClosed(moles));
    // A mole is left up after the closing, which gives the next opening something to clear away.
    ASSERT_TRUE(MoleThatIsUp(moles));

    for (const int wins : {1, 2}) {
        Open<MolePuzzleCaveInsideCity>();
        EXPECT_FALSE(MoleThatIsUp(moles));
        for (int hits = 0; hits < moles->targetScore; ++hits) {
            ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(MoleThatIsUp(moles)); }));
            MoleThatIsUp(moles)->onClick();
        }
        // Each win is worth 6. The first is paid only by the time the machine has closed, so the
        // purse still reads 0 here; the second is paid at once and makes 12.
        EXPECT_EQ(purse->Count(), wins == 1 ? 0 : 12) << "only the first win waits for the shower of coins";
        ASSERT_TRUE(PlayUntilClosed(moles));
        EXPECT_EQ(purse->Count(), 6 * wins);
    }
}

TEST_F(ArcadeMachines, ARefusedPressDuringTheDrainLaunchesNothing) {
    const auto pinball = Open<PinballPuzzleCaveInsideCity>();
    // One coin covers one launch. The second press comes with the purse empty, so the count must
    // stay at the single token already in play.
    purse->SetCoins(1);
    for (const float heldSeconds : {0.8f, 0.05f}) {
        pinball->Charge(0);
        Play(heldSeconds);
        pinball->Launch(0);
        EXPECT_EQ(pinball->TokensInPlay(), 1);
    }
}

TEST_F(ArcadeMachines, TokensOfAnyPowerComeToRestOnTheBoard) {
    constexpr int kShots = 60;
    const auto pinball = Open<PinballPuzzleCaveInsideCity>();
    purse->SetCoins(kShots);
    for (int shot = 0; shot < kShots; ++shot) {
        pinball->Charge(shot % 2);
        // Holding times run from 0 to 59/55, about 1.07 seconds, while the shots alternate between
        // launchers 0 and 1.
        Play(static_cast<float>(shot) / 55);
        pinball->Launch(shot % 2);
        // Every third is left to meet the next one.
        if (shot % 3 == 0) continue;
        // The final shot, 59, is not a multiple of three, so the loop ends with no token in play.
        ASSERT_TRUE(PlayUntil([&] { return pinball->TokensInPlay() == 0; }, 15)) << shot;
    }
    EXPECT_GT(purse->Count(), kShots / 2);
    // A token stops counting as in play before its node is gone; this gives the last ones time to
    // disappear.
    Play(1.1f);
    EXPECT_EQ(pinball->tokensT->ChildCount(), 0);
}

TEST(PinballPrizes, EachBoundBelongsToTheOuterSlot) {
    // At a height of -500 or above the prize is 1 whatever the x. Below that, x decides: -450
    // still gives 0 and -449 gives 1, -250 gives 1 and -249 gives 2. The middle bound, 0, goes to
    // the slot worth 2.
    const std::pair<Vec2, int> table[] = {{{-600, -500}, 1}, {{100, 300}, 1},   {{-450, -501}, 0}, {{-449, -700}, 1},
                                          {{-250, -700}, 1}, {{-249, -700}, 2}, {{0, -700}, 2},    {{1, -700}, 3},
                                          {{249, -700}, 3},  {{250, -700}, 1},  {{449, -700}, 1},  {{450, -700}, 0}};
    for (const auto& [place, prize] : table) {
        EXPECT_EQ(PinballPuzzleCaveInsideCity::Prize(place), prize) << place.x << ", " << place.y;
    }
}

}  // namespace
