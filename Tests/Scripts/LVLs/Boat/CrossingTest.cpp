/*
 * Plays the boat journey and checks how its speed follows two gauges, the paddling power and the
 * balance lever. The fixture launches the Boat scene and finds the journey and the power puzzle;
 * tests that set a gauge first wait until the journey is underway. Movement is judged by the
 * boat's position from frame to frame.
 */
#include "Scripts/LVLs/Boat/PowerPuzzleBoat.h"
#include "Scripts/LVLs/CaveInsideLocomotive/BalancePuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"
#include "Tests/Scripts/Level.h"

namespace {

class Crossing : public Level {
protected:
    Crossing() {
        Launch("Boat");
        journey = Scenes::Find<Journey>();
        power = Scenes::Find<PowerPuzzleBoat>();
    }

    static float BoatX() { return At("Boat")->Position().x; }
    bool PlayUntilUnderway() {
        return PlayUntil([&] { return journey->IsUnderway(); });
    }

    Ref<Journey> journey;
    Ref<PowerPuzzleBoat> power;
};

TEST_F(Crossing, TheBoatNeverJumpsWhenTheJourneyBeginsDuringTheGlide) {
    // Speeds up the paddler's animation so that the journey begins while the boat still glides.
    power->quorinSA->timeScale = 4;
    float x = BoatX();
    EXPECT_NEAR(x, -120, 2);
    for (float seconds = 0; seconds < 12; seconds += Time::Delta()) {
        Frames();
        // The exchange stores the new position and hands back the old one, so each step is the way
        // made in one frame: never backwards, and under 30 units a second.
        const float step = BoatX() - std::exchange(x, BoatX());
        ASSERT_GE(step, 0) << seconds;
        ASSERT_LT(step, 30 * Time::Delta()) << seconds;
    }
    EXPECT_GT(x, 0);
}

TEST_F(Crossing, ItGoesAtTwiceTheLowerGaugeAndEitherCanStopIt) {
    ASSERT_TRUE(PlayUntilUnderway());
    power->value = 0.5f;
    const float before = journey->value;
    Play(1);
    // Twice 0.5 over one second is about 1, and the remaining journey falls by slightly less.
    EXPECT_NEAR(before - journey->value, 0.93f, 0.03f);

    const auto isStill = [&] {
        // Two frames let the new gauge value reach the boat before its position is taken for an
        // exact comparison.
        Frames(2);
        const float x = BoatX();
        Play(1);
        return BoatX() == x;
    };
    power->value = 0;
    EXPECT_TRUE(isStill());
    power->value = 1;
    EXPECT_FALSE(isStill());
    // Power is still full here, so only the lever's gauge can stop the boat.
    Scenes::Find<BalancePuzzleCaveInsideLocomotive>()->leverT->SetLocalAngle(90);
    EXPECT_TRUE(isStill());
    EXPECT_GT(DeltaAngle(0, At("Boat")->Find("Hull")->LocalAngle()), 5) << "it heels with the lever";
}

TEST_F(Crossing, QuickTapsAllAddPowerButShareOneStroke) {
    ASSERT_TRUE(PlayUntilUnderway());
    int strokes = 0;
    power->quorinSA->onEvent.Add(power,
                                 [&](const TrackEntry&, const std::string& event) { strokes += event == "Paddle"; });
    power->value = 0;
    for (int tap = 0; tap < 4; ++tap) {
        power->AddEnergy();
        Play(0.3f);
    }
    EXPECT_GT(power->value, 0.9f);
    // Four taps, 0.3 seconds apart, each add power, but a tap during a running stroke starts no
    // new one.
    EXPECT_EQ(strokes, 2);
}

TEST_F(Crossing, EachFloatingObjectHasItsOwnStretchAndWakesOnceItIsPassed) {
    List<Ref<Node>> objs = At("Afloat")->Children();
    std::ranges::sort(objs, {}, [](const Node* obj) { return obj->Position().x; });
    for (int k = 0; k < objs.Count(); ++k) {
        // Object k lies from 60k + 10 up to 60k + 50, so object 1 is between 70 and 110, and
        // neighbours are more than 20 units apart.
        EXPECT_GE(objs[k]->Position().x, 60 * k + 10);
        EXPECT_LT(objs[k]->Position().x, 60 * k + 50);
    }

    const auto isAwake = [&](int k) { return objs[k]->GetInChildren<Skeleton>()->Current(0).Name() == "play"; };
    ASSERT_TRUE(PlayUntil([&] { return isAwake(0); }));
    EXPECT_NEAR(Camera::Main()->node->Position().x, objs[0]->Position().x, 0.5f);
    EXPECT_FALSE(isAwake(1));
}

}  // namespace
