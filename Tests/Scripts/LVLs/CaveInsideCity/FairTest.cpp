/*
 * Walks the hero through the paid attractions of CaveInsideCity and checks the purse they share.
 * Attractions are used through their action objects, with the hero set down at the target point
 * first, while coins and prices can also go to the purse directly. The tests cover paying and
 * being refused, the achievement for visiting every attraction, the guard, the balloons and the
 * shooting gallery.
 */
#include "Scripts/LVLs/CaveInsideCity/BallonShopCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/GuardCableWayExitCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/ShootPuzzleCaveInsideCity.h"
#include "Tests/Scripts/Level.h"

namespace {

class Fair : public Level {
protected:
    Fair() {
        Launch("CaveInsideCity");
        Play(1);
        PlayUntilHeroRests();
        purse = CoinsCaveInsideCity::Instance;
    }

    /// Stands him where a tap on it would bring him, and lets it act.
    static void Use(std::string_view name) {
        const Ref<ActionObjectBee> object = The<ActionObjectBee>(name);
        Player::Instance->node->SetPosition(object->targetTransform->Position());
        // A path to the spot where he already stands replaces any earlier one, so he does not walk
        // off during the action.
        Player::Instance->NewPath(object->targetTransform->Position());
        object->StartAction();
    }
    // Gives an empty entry once the refusal animation has ended.
    TrackEntry Refusal() const { return purse->playerSA->Current(CoinsCaveInsideCity::kRefusalTrack); }

    Ref<CoinsCaveInsideCity> purse;
};

TEST_F(Fair, ThePursePaysOnlyWhatItHolds) {
    // SetCoins adds to the purse: the 5 left after the refusal and 1 more make the 6 that the next
    // row spends. A refusal takes nothing and leaves the activity unpaid, while a price of 0
    // counts as paid.
    const struct {
        int earned, price, activity;
        bool paid;
        int left;
    } steps[] = {{0, 1, 1, false, 0}, {0, 0, 0, true, 0}, {5, 6, 2, false, 5},
                 {1, 6, 2, true, 0},  {9, 4, 2, true, 5}, {0, 6, 3, false, 5}};
    for (const auto& step : steps) {
        purse->SetCoins(step.earned);
        EXPECT_EQ(purse->GetCoins(step.price, step.activity), step.paid);
        EXPECT_EQ(purse->HasPaidFor(step.activity), step.paid);
        EXPECT_EQ(purse->node->GetInChildren<Text>()->text, std::to_string(step.left));
    }
}

TEST_F(Fair, ThePanelComesWithTheFirstPriceAskedAndNotWithWinnings) {
    const Ref<CanvasGroup> panel = purse->node->GetInParents<CanvasGroup>();
    purse->SetCoins(3);
    Play(1.2f);
    EXPECT_EQ(panel->Alpha(), 0);
    // Asks for 9 with only 3 in the purse; even a refused price brings up the panel.
    purse->GetCoins(9, 1);
    Play(1.2f);
    EXPECT_EQ(panel->Alpha(), 1);
}

TEST_F(Fair, TheAchievementNeedsEveryAttractionOfTheStreet) {
    const auto attractions = Scenes::FindAll<PaidActionCaveInsideCity>();
    ASSERT_EQ(attractions.Count(), CoinsCaveInsideCity::kActivities);
    for (const auto& attraction : attractions) {
        EXPECT_FALSE(AchievementsManager::Instance->isReceived(9));
        // Paid twice to show that a repeat does not stand in for another attraction. The check
        // above runs before each new one, so the achievement may come only with the last.
        purse->GetCoins(0, attraction->activityIndex);
        purse->GetCoins(0, attraction->activityIndex);
    }
    EXPECT_TRUE(AchievementsManager::Instance->isReceived(9));
}

TEST_F(Fair, ANewerRefusalPlaysToItsEndAndTheGuardStillComesBack) {
    const Ref<Collider> guardZone = At("Guard")->Get<Collider>();
    Use("Guard");
    EXPECT_FALSE(guardZone->Enabled());
    Play(1);
    // Starts a second refusal one second into the guard's. What the first one does at its end must
    // not cut this one short.
    Use("Office");
    const TrackEntry newer = Refusal();
    Play(newer.Duration() - 0.2f);
    EXPECT_EQ(Refusal(), newer);
    EXPECT_FALSE(player->isFreezed);
    // Carries the time from 0.2 seconds before the end of the newer animation to 0.2 after it.
    Play(0.4f);
    EXPECT_FALSE(Refusal());
    EXPECT_TRUE(PlayUntil([&] { return guardZone->Enabled(); }, 2));
    // No ticket has been paid for, so the way out stays shut even though the guard is back.
    EXPECT_FALSE(The<GuardCableWayExitCaveInsideCity>("Guard")->CableWayExitCollider->Enabled());
}

// From where he stands to buy the ticket, the guard can already be tapped: nobody has to go looking for his zone.
TEST_F(Fair, TheGuardCanBeTappedFromTheTicketCounter) {
    const Ref<Collider> tapArea = At("Guard")->Find("Tap")->Get<Collider>();
    EXPECT_FALSE(tapArea->Enabled());
    player->node->SetPosition(The<ActionObjectBee>("Office")->targetTransform->Position());
    Play(0.2f);
    EXPECT_TRUE(tapArea->Enabled());
}

TEST_F(Fair, ASecondBalloonLetsTheFirstOneGo) {
    purse->SetCoins(100);
    const Ref<Node> sold = The<BallonShopCaveInsideCity>("Balloons")->ballonsT;
    Use("Balloons");
    ASSERT_TRUE(PlayUntilHeroRests());
    const Ref<Node> first = sold->Child(0);
    Use("Balloons");
    ASSERT_TRUE(PlayUntilHeroRests());
    Play(1);
    // The reference turns false once the first balloon's node has been destroyed.
    EXPECT_FALSE(first);
    ASSERT_EQ(sold->ChildCount(), 1);
    EXPECT_LT(Distance(sold->Child(0)->Position(), player->node->Find("Body/Hand")->Position()), 0.2f);
}

TEST_F(Fair, TheGalleryPaysAFinishedGameAndForgetsAnAbandonedOne) {
    const Ref<ShootPuzzleCaveInsideCity> gallery = Scenes::Find<ShootPuzzleCaveInsideCity>();
    // Searched anew on each call, because targets come and go while the game runs.
    const auto flying = [&] { return gallery->wavesT->GetAllInChildren<TargetShootPuzzleCaveInsideCity>(); };
    const auto labels = [&] { return gallery->node->GetAllInChildren<Text>(Search::ActiveOnly).Count(); };
    Use("Gallery");
    // Counted before any target has flown, as the measure for labels left over from an abandoned
    // game.
    const int fixedLabels = labels();
    ASSERT_TRUE(PlayUntil([&] { return !flying().empty(); }));
    gallery->SetScore(20);
    gallery->Close();
    Play(0.8f);
    // A hit during the closing fade must not pay either.
    flying()[0]->Hit();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(purse->Count(), 0);

    Use("Gallery");
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(labels(), fixedLabels);
    EXPECT_EQ(gallery->timeText->text, "30");
    // The score does not fall below zero: -5 leaves 0, and 7 more make the 7 coins paid at the
    // end.
    gallery->SetScore(-5);
    gallery->SetScore(7);
    ASSERT_TRUE(PlayUntil([&] { return !gallery->IsPlaying(); }, 40));
    EXPECT_EQ(purse->Count(), 7);
    // The abandoned game paid nothing, but its 20 points still count as the best score.
    EXPECT_GE(std::stoi(gallery->bestScoreText->text), 20);
}

}  // namespace
