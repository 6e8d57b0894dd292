/*
 * Plays the LVL8 house, where a lift joins the floors, a furnace with codes and toggles opens the
 * way to the computer, and a card game there ends the level's work. Helpers walk the hero to named
 * objects and then call the puzzle methods or tap the cards. The furnace draws its solution at
 * random, so the tests read the winning values from the puzzle instead of assuming them.
 * Reachability is asked of the navigation, since a closed cell shows itself as a target the hero
 * cannot get to.
 */
#include <set>

#include "Scripts/LVLs/LVL8/FurnacePuzzleLVL8.h"
#include "Scripts/LVLs/LVL8/PCPuzzleLVL8.h"
#include "Tests/Scripts/Level.h"

namespace {

class FurnaceHouse : public Level {
protected:
    FurnaceHouse() {
        Launch("LVL8");
        Play(2.5f);
        furnace = Scenes::Find<FurnacePuzzleLVL8>();
        pairs = Scenes::Find<PCPuzzleLVL8>();
        elevator = Scenes::Find<ElevatorLVL8>();
    }

    // Returns as soon as the action holds the hero, so the caller must wait for him to rest before
    // sending him elsewhere.
    void Use(std::string_view name) {
        const Ref<ActionObject> object = At(name)->Get<ActionObject>();
        player->NewPath(object->targetTransform->Position(), object);
        PlayUntil([&] { return player->isFreezed; });
    }
    void Ride() {
        Use("Lift");
        PlayUntilHeroRests();
    }
    void Dial(FurnacePuzzleLVL8::Code code) {
        // Clearing first is needed because taps add up. A code of 2, 5, 1 then means two taps on
        // button 0, five on button 1 and one on button 2.
        furnace->ResetButtonClick();
        for (int i = 0; i < 3; ++i) {
            for (int taps = 0; taps < code[i]; ++taps) furnace->BottonClick(i);
        }
    }
    void WinFurnace() {
        Use("UseFurnace");
        for (const auto& code : furnace->winButtonIndex) Dial(code);
        for (int i = 0; i < 4; ++i) {
            // The pause after each click gives the toggle time to turn before its index is
            // compared again. A toggle that already stands right gets no click.
            for (; furnace->currentToggleIndex[i] != furnace->winToggleIndex[i]; Play(0.6f))
                furnace->ToggleButtonClick(i);
        }
        PlayUntilHeroRests();
    }
    void TurnCard(int kind) {
        // Takes the first card of that kind that can still be pressed. Turned and solved cards are
        // passed over, so two calls with the same kind make a pair.
        const auto card = std::ranges::find_if(pairs->puzzleButtonList, [&](const auto& each) {
            return each.number == kind && each.button->interactable;
        });
        ASSERT_NE(card, pairs->puzzleButtonList.end());
        Tap(card->button->node->Position());
        Play(1);
    }
    bool CanReach(std::string_view name) {
        const Vec2 point = At(name)->Get<ActionObject>()->targetTransform->Position();
        // The navigation gives the closest point the hero can get to; only when that is the target
        // itself, within 0.01, is the way open.
        return Distance(Navigation::NearestReachable(player->node->Position(), point), point) < 0.01f;
    }

    Ref<FurnacePuzzleLVL8> furnace;
    Ref<PCPuzzleLVL8> pairs;
    Ref<ElevatorLVL8> elevator;
};

TEST_F(FurnaceHouse, EverySeedGivesTwoCodesOfAllFiveDigitsAndOpposedToggles) {
    std::set<FurnacePuzzleLVL8::Code> seen;
    for (int seed = 0; seed < 20; ++seed) {
        Restart();
        // The seed has to be set before the launch, because the codes are already drawn when the
        // furnace is looked up right after it.
        Random::source = RandomSource(seed);
        Launch("LVL8");
        furnace = Scenes::Find<FurnacePuzzleLVL8>();
        const auto [first, second] = furnace->winButtonIndex;
        // Six digits that form a set of five mean that exactly one digit occurs twice. In the same
        // way, the set {0, 2} demands that the two toggles of a pair stand at opposite ends.
        const std::set digits{first[0], first[1], first[2], second[0], second[1], second[2]};
        EXPECT_EQ(digits, (std::set{1, 2, 3, 4, 5}));
        for (const int i : {0, 2}) {
            EXPECT_EQ((std::set{furnace->winToggleIndex[i], furnace->winToggleIndex[i + 1]}), (std::set{0, 2}));
        }
        seen.insert(first);
    }
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(FurnaceHouse, CodesCountInOrderAndOnlyBothUncoverTheToggles) {
    Ride();
    Use("UseFurnace");
    Play(1.5f);
    const auto togglesAtFirst = furnace->currentToggleIndex;
    const auto tapToggles = [&] {
        for (const Node* toggle : furnace->togglesPanelT->Child(0)->Children()) Tap(toggle->Position());
    };

    // The second code given first must count for nothing. Later the first is dialled, the overlay
    // closed and opened, and the second added: state 2 shows that progress outlives closing.
    Dial(furnace->winButtonIndex[1]);
    EXPECT_EQ(furnace->state, 0);
    tapToggles();
    EXPECT_EQ(furnace->currentToggleIndex, togglesAtFirst);

    Dial(furnace->winButtonIndex[0]);
    furnace->CloseButtonClick();
    ASSERT_TRUE(PlayUntilHeroRests());
    Use("UseFurnace");
    Dial(furnace->winButtonIndex[1]);
    EXPECT_EQ(furnace->state, 2);
    Play(1.5f);
    tapToggles();
    EXPECT_NE(furnace->currentToggleIndex, togglesAtFirst);
}

TEST_F(FurnaceHouse, TheCellOpensOnlyToTheFurnaceAndAMissForfeitsOnlyTheAchievement) {
    Ride();
    Ride();
    EXPECT_FALSE(CanReach("UseComputer"));
    // The hero has to be back at the furnace after these two rides, and one more ride must take
    // him to the computer's floor again.
    Ride();
    Ride();
    WinFurnace();
    ASSERT_TRUE(PlayUntil([&] { return elevator->sister->isHappy; }));
    Ride();
    EXPECT_FALSE(elevator->sister->isHappy);
    ASSERT_TRUE(CanReach("UseComputer"));

    Use("UseComputer");
    Play(5);
    // One card of each kind makes a deliberate miss, which must leave the count at 0 and cost the
    // achievement.
    TurnCard(0);
    TurnCard(1);
    EXPECT_EQ(pairs->winCount, 0);
    // Integer division gives kind 0 for cards 0 to 7 and kind 1 for 8 to 15, so neighbouring calls
    // always match.
    for (int card = 0; card < 16; ++card) TurnCard(card / 8);
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(At("CallSister")->Active());
    EXPECT_FALSE(At("Lift")->Get<Collider>()->Enabled());
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(PCPuzzleLVL8::kFlawlessAchievement));
}

TEST_F(FurnaceHouse, TheMoleAnswersOnlyOnceThePageHasTurned) {
    const Ref<Collider> mole = At("AskMole")->Get<Collider>();
    Use("RingBell");
    EXPECT_FALSE(mole->Enabled());
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(mole->Enabled());
}

TEST_F(FurnaceHouse, FireKeepsFlickeringThroughLongFrames) {
    const Ref<Light2D> light = The<Light2D>("Firelight");
    // Ten frames of 0.3 seconds each must change the intensity, so a flicker that stalls when a
    // frame outlasts its step would show.
    frameSeconds = 0.3f;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = light->intensity;
        Frames();
        EXPECT_NE(light->intensity, before);
    }
}

}  // namespace
