/*
 * Walks a body between points in one endless routine that also watches the hero's distance. C_Move
 * ends early when he comes near, and C_Live then polls every frame until the creature has come out
 * again. `isNearbyPlayer` decides between the two.
 */
#include "Scripts/LVLs/CaveInside/LivingBeing.h"

COMPONENT(LivingBeing);

void LivingBeing::Describe(Fields& fields) {
    FIELDS(hideDistans, pointsT, bodyT);
}

void LivingBeing::Start() {
    playerT = Player::Instance->node;
    pointList = pointsT->Children();
    bodySA = bodyT->GetInChildren<Skeleton>();
    bodyT->SetPosition(pointList[0]->Position());
    StartRoutine(C_Live());
}

bool LivingBeing::nearbyPlayer() {
    const bool isNear = Distance(playerT->Position(), bodyT->Position()) < hideDistans;
    if (isNear && !isNearbyPlayer) Hide();
    // The flag stays set until C_Show ends, so `!showing` keeps the polling from starting the
    // animation again every frame.
    if (!isNear && isNearbyPlayer && !showing) Show();
    return isNear;
}

void LivingBeing::Hide() {
    showing.Stop();
    isNearbyPlayer = true;
    bodySA->Play(0, "hide");
}

void LivingBeing::Show() {
    const int away = playerT->Position().x > bodyT->Position().x ? -1 : 1;
    // A changed direction drops the old target. Between points 1 and 2 on the way to 2, it turns
    // back to 1.
    if (std::exchange(direct, away) != away) targetPointPos.reset();
    showing = StartRoutine(C_Show());
}

Vec2 LivingBeing::NextPoint() {
    // With four points, going right from index 3 would give 4, so it turns and takes 2. The row
    // needs at least two points.
    if (const int next = targetPointIndex + direct; next < 0 || next >= pointList.Count()) direct = -direct;
    targetPointIndex += direct;
    return pointList[targetPointIndex]->Position();
}

Routine LivingBeing::C_Live() {
    while (true) {
        if (isNearbyPlayer) {
            nearbyPlayer();
            co_await NextFrame();
        } else {
            co_await C_Move();
        }
    }
}

Routine LivingBeing::C_Move() {
    constexpr float kSecondsPerUnit = 3;
    if (!targetPointPos) targetPointPos = NextPoint();
    const Vec2 start = bodyT->Position();
    const Vec2 end = *targetPointPos;
    bodySA->Loop(0, "walk");
    bodyT->SetLocalScale({start.x > end.x ? 1 : -1, 1});

    const float seconds = Distance(start, end) * kSecondsPerUnit;
    for (float elapsed = Time::Delta(); elapsed < seconds && !nearbyPlayer(); elapsed += Time::Delta()) {
        bodyT->SetPosition(Lerp(start, end, elapsed / seconds));
        co_await NextFrame();
    }
    // Still near means interrupted, so the target is kept for the next walk.
    if (!nearbyPlayer()) targetPointPos.reset();
}

Routine LivingBeing::C_Show() {
    co_await bodySA->Play(0, "show");
    isNearbyPlayer = false;
}
