/*
 * Drives the lever gauge in two ways: let go at a set lean until its value falls to 0, and held by
 * a pointer that is dragged past the flat position. Angles read back from 0 to 360, so a lean of
 * -45 comes to rest at 270, not -90.
 */
#include "Tests/Scripts/LVLs/CaveInsideLocomotive/Cab.h"

namespace {

class ChasmJourney : public Cab {
protected:
    void SetUp() override { Board("CaveInsideLocomotive2"); }
};

TEST_F(ChasmJourney, TheLeverFallsToTheSideThatItLeansTo) {
    struct Fall {
        float lean, seconds, endAngle, ladleY;
    };
    LeverGauge& balance = *The<LeverGauge>("Balance");
    for (const Fall fall : {Fall{0, 24, 90, 2}, {45, 1.55f, 90, 2}, {-45, 1.55f, 270, 1}}) {
        balance.leverT->SetLocalAngle(fall.lean);
        const double start = Time::Now();
        Frames();
        ASSERT_TRUE(PlayUntil([&] { return balance.value == 0; }));
        EXPECT_NEAR(Time::Now() - start, fall.seconds, fall.seconds * 0.05f) << fall.lean;
        Frames();
        EXPECT_EQ(balance.leverT->LocalAngle(), fall.endAngle);
        EXPECT_EQ(At("Ladle")->LocalPosition(), Vec2(-1, fall.ladleY));
    }
}

TEST_F(ChasmJourney, AHeldLeverFollowsOnePointerAndNeverPassesFlat) {
    LeverGauge& balance = *The<LeverGauge>("Balance");
    balance.OnBeginDrag(Toward(balance, -45));
    PointerEvent finger = Toward(balance, 60);
    // The second finger starts and ends its drag while the first still holds. The lever must stay
    // with the first at -45, halfway to flat, hence a value of 0.5.
    finger.pointerId = 1;
    balance.OnBeginDrag(finger);
    balance.OnEndDrag(finger);
    Play(3);
    EXPECT_NEAR(balance.value, 0.5f, 0.01f);

    balance.OnDrag(Toward(balance, -130));
    Play(3);
    EXPECT_GE(balance.leverT->LocalAngle(), 270);
    EXPECT_LT(balance.value, 0.05f);
}

}  // namespace
