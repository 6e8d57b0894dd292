/*
 * Each sale clones a balloon and starts a routine that makes it chase targetT, first the stall's
 * bone and then the hero's hand. The flag isBallon joins the two: once it is cleared, the balloon
 * floats up and is destroyed.
 */
#include "Scripts/LVLs/CaveInsideCity/BallonShopCaveInsideCity.h"

COMPONENT(BallonShopCaveInsideCity);

void BallonShopCaveInsideCity::Describe(Fields& fields) {
    StallCaveInsideCity::Describe(fields);
    FIELDS(ballonPrefT, ballonsT, boneBallonT, playerHandT, speed);
}

Routine BallonShopCaveInsideCity::C_Action() {
    constexpr int kJustBehindHero = -1;
    co_await C_StepUp();
    isBallon = false;
    // Gives the loop of a balloon sold earlier a frame in which to see the cleared flag before it
    // is set again.
    co_await NextFrame();

    const Ref<Node> ballonT = ballonPrefT->Clone(ballonsT);
    ballonT->SetPosition(ballonPrefT->Position());
    ballonT->SetAngle(ballonPrefT->Angle());
    targetT = boneBallonT;
    isBallon = true;
    StartRoutine(C_Ballon(ballonT));
    co_await C_Serve(shopSA->Play(0, "play"));

    ballonT->GetInChildren<Renderer>()->sortingOrder = kJustBehindHero;
    targetT = playerHandT;
    Release();
}

Routine BallonShopCaveInsideCity::C_Ballon(Ref<Node> ballonT) {
    constexpr float kRise = 30;
    constexpr float kRiseSeconds = 5;
    while (isBallon) {
        // At speed 10 a frame of 0.02 s covers a fifth of the remaining way; the clamp keeps a
        // long frame from overshooting.
        ballonT->SetPosition(Lerp(ballonT->Position(), targetT->Position(), Clamp01(speed * Time::Delta())));
        co_await NextFrame();
    }
    co_await C_Move(ballonT, ballonT->Position() + Vec2(0, kRise), kRiseSeconds, Easing::InSine);
    ballonT->Destroy();
}
