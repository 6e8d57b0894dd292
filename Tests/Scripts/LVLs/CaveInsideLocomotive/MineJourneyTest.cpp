/*
 * Rides the mine journey from the moment its gauges begin to run down and checks each gauge, its
 * teaching hand, the train and the scenery. Gauges are worked as a player would, with pointer
 * events on the crank and the valve or taps on the power gauge, or else held at a fixed value for
 * a whole ride. Much depends on time, so some tests lengthen the frame, either to cover a long
 * ride or to test the frame length itself.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/EnergyPuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/GaugeLesson.h"
#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"
#include "Scripts/LVLs/CaveInsideLocomotive/RailwayJourney.h"
#include "Tests/Scripts/LVLs/CaveInsideLocomotive/Cab.h"

namespace {

class MineJourney : public Cab {
protected:
    void SetUp() override { Board("CaveInsideLocomotive"); }

    /// Leads the crank round at an easy pace, until it has turned by that much.
    void Crank(float degrees) {
        LeverGauge& dynamo = *The<LeverGauge>("Energy");
        for (float turned = 0; turned < degrees;) {
            // A pointer gives only a direction, so 450 degrees looks like 90. Small steps let the
            // crank count whole turns, and the minimum makes the last step end exactly on the
            // wanted angle.
            turned = std::min(turned + 4, degrees);
            dynamo.OnDrag(Toward(dynamo, turned));
            Frames();
        }
        Play(1.5f);
    }

    static float Cells() { return The<Gauge>("Energy")->value / EnergyPuzzleCaveInsideLocomotive::kCellWorth; }
};

TEST_F(MineJourney, UntendedGaugesRunDownOnTimeAndStopTheTrain) {
    const double start = Time::Now();
    // Listed by rising time, because all three are measured from the same start and awaited one
    // after another.
    for (const auto& [name, seconds] : {std::pair{"Power", 15}, {"Energy", 24}, {"Strain", 40}}) {
        const Ref<Gauge> gauge = The<Gauge>(name);
        ASSERT_TRUE(PlayUntil([&] { return gauge->value == 0; }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.1) << name;
    }
    EXPECT_NEAR(The<Journey>("Dashboard")->value, 80 - 7.5f, 0.1f);
    EXPECT_NEAR(At("Train")->Position().x, 150, 2);
    EXPECT_EQ(At("Train")->Get<AudioSource>()->volume, 0);
    EXPECT_EQ(At("Train")->Get<Skeleton>()->timeScale, 0);
    EXPECT_EQ(At("Train")->Find("Driver")->GetInChildren<Skeleton>()->timeScale, 1) << "only the train stands still";
}

TEST_F(MineJourney, ALampBlinksThroughFramesLongerThanItsFade) {
    frameSeconds = 0.25f;
    // Power runs empty after 15 seconds, so its lamp is blinking by now, while Strain lasts 40 and
    // its lamp is still dark.
    Play(16);
    const Ref<Image> lamp = At("Power")->Find("Lamp")->Get<Image>();
    const float before = lamp->Alpha();
    Frames();
    // A frame longer than the fade must take the lamp all the way to its other end, not leave it
    // stuck.
    EXPECT_EQ(lamp->Alpha(), 1 - before);
    EXPECT_EQ(At("Strain")->Find("Lamp")->Get<Image>()->Alpha(), 0);
}

TEST_F(MineJourney, AHeldValveOnlyRises) {
    // Lets the gauge fall first, so that 0.8 is a real rise.
    Play(20);
    const Ref<Slider> valve = The<Slider>("Strain");
    valve->node->Get<EventTrigger>()->onPointerDown();
    valve->SetValue(0.8f);
    valve->SetValue(0.1f);
    Play(5);
    // The pull back to 0.1 is ignored, and five seconds of holding cost nothing.
    EXPECT_EQ(The<Gauge>("Strain")->value, 0.8f);
    valve->node->Get<EventTrigger>()->onPointerUp();
    Frames();
    EXPECT_NEAR(valve->Value(), 0.8f, 0.01f);
}

TEST_F(MineJourney, TheCrankFillsACellATurn) {
    LeverGauge& dynamo = *The<LeverGauge>("Energy");
    // Each full turn fills a cell: 450 degrees is one turn and 90 more, hence 1 and 0.156. A turn
    // is not linear, as 280 degrees already fills the cell. At 1200, more than three turns, the
    // charge stops at 3.
    for (const auto& [degrees, cells] : {std::pair{90, 0.156f}, {265, 0.83f}, {280, 1}, {450, 1.156f}, {1200, 3}}) {
        // Starts each row from an empty gauge, so the reading is what this cranking alone has
        // brought.
        ASSERT_TRUE(PlayUntil([&] { return dynamo.value == 0; }));
        dynamo.OnBeginDrag(Toward(dynamo, 0));
        Crank(degrees);
        dynamo.OnEndDrag({});
        ASSERT_TRUE(PlayUntil([&] { return !dynamo.isActive; }, 1));
        Frames();
        EXPECT_NEAR(Cells(), cells, 0.02f) << degrees;
        EXPECT_EQ(dynamo.leverT->LocalAngle(), 0);
    }
}

TEST_F(MineJourney, ACrankCaughtSpringingBackIsHeldByThatPointerAlone) {
    LeverGauge& dynamo = *The<LeverGauge>("Energy");
    Play(4);
    dynamo.OnBeginDrag(Toward(dynamo, 0));
    Crank(170);
    dynamo.OnEndDrag({});
    // Three frames after the release the arm is still on its way back, so the next grab catches it
    // in motion.
    Frames(3);
    dynamo.OnBeginDrag(Toward(dynamo, 170));

    PointerEvent finger = Toward(dynamo, 260);
    // A second pointer begins, drags and lets go while the first still holds. Had it counted, the
    // arm would have gone to 260 or sprung back; it must stay at 170.
    finger.pointerId = 1;
    dynamo.OnBeginDrag(finger);
    dynamo.OnDrag(finger);
    dynamo.OnEndDrag(finger);

    Play(2);
    const float charge = Cells();
    Play(10);
    // A held crank keeps its charge instead of running down.
    EXPECT_NEAR(Cells(), charge, 0.001f);
    EXPECT_NEAR(dynamo.leverT->LocalAngle(), 170, 1);
}

TEST_F(MineJourney, AGaugesHandComesWhenItIsWantedAndGoesWhenItIsWorked) {
    const Ref<PowerGauge> power = The<PowerGauge>("Power");
    const Ref<GaugeLesson> hand = The<GaugeLesson>("Power");
    const Ref<Skeleton> handSA = hand->node->Get<Skeleton>();
    EXPECT_EQ(handSA->Alpha(), 0);

    ASSERT_TRUE(PlayUntil([&] { return hand->IsShown(); }));
    // The hand first comes at `needValue`. Once the gauge has been worked, it waits for
    // `lowValue`.
    EXPECT_NEAR(power->value, hand->needValue, 0.01f) << "not before the gauge is first wanted";
    Play(1);
    EXPECT_EQ(handSA->Alpha(), 1);

    power->AddEnergy();
    Play(1);
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(handSA->Alpha(), 0);
    ASSERT_TRUE(PlayUntil([&] { return hand->IsShown(); }));
    EXPECT_NEAR(power->value, hand->lowValue, 0.01f) << "once tried, only when it runs low";

    // Tapped often enough, it is never wanted.
    for (int tap = 0; tap < 10; ++tap) {
        power->AddEnergy();
        Play(1.5f);
        EXPECT_FALSE(hand->IsShown()) << tap;
    }
}

TEST_F(MineJourney, ASlowJourneyEndsWithoutTheAchievement) {
    const Ref<Journey> journey = The<Journey>("Dashboard");
    frameSeconds = 0.1f;
    // The comma sets the gauges before each check, so they never run down. At 0.6 the train still
    // arrives within the limit, but too slowly for the achievement.
    ASSERT_TRUE(PlayUntil([&] { return HoldGaugesAt(0.6f), !journey->IsUnderway(); }, 150));
    EXPECT_TRUE(Logged("End Travel!!"));
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(6));
    EXPECT_EQ(journey->progressSlider->Value(), 1);
}

TEST_F(MineJourney, SceneryKeepsUpWithTheCameraWithoutDrifting) {
    frameSeconds = 0.1f;
    // The condition is never true, so this simply plays 70 seconds with full gauges.
    PlayUntil([] { return HoldGaugesAt(1), false; }, 70);
    const float cameraX = Camera::Main()->node->Position().x;
    for (Node* layer : At("Scenery")->Children()) {
        ASSERT_EQ(layer->ChildCount(), 4);
        float foremost = 0;
        for (Node* stretch : layer->Children()) {
            foremost = std::max(foremost, stretch->Position().x);
            // Stretches are moved along as the camera advances; a first child more than 5 from its
            // stretch would mean that small errors had piled up.
            EXPECT_LE(std::abs(stretch->Child(0)->LocalPosition().x), 5) << layer->name;
        }
        EXPECT_GT(foremost, cameraX) << layer->name;
    }
}

}  // namespace
