/*
 * Moves the sister either by routine or by Update. C_Wash paces along points on an arc until
 * Freedom replaces it with C_MoveOut, which brings her to the waiting point and arms Happy. Update
 * follows the target only after UnFreez, so that call belongs after the walk out, or both would
 * move her.
 */
#include "Scripts/LVLs/LVL8/SisterLVL8.h"

COMPONENT(SisterLVL8);

namespace {

constexpr Vec2 kPathSag{0, -2};
constexpr Vec2 kWorkSeconds{2, 5};
constexpr float kHurry = 3;

}  // namespace

void SisterLVL8::Describe(Fields& fields) {
    FIELDS(target, startPos, endPos, count, speed);
}

void SisterLVL8::Start() {
    sisterSA = node->GetInChildren<Skeleton>();
    playerT = Player::Instance->node;
    const Arc path{startPos, endPos, kPathSag};
    // Both ends are included: a count of 10 gives 11 points, with index 0 at startPos.
    for (int i = 0; i <= count; ++i) pointList.push_back(path.At(static_cast<float>(i) / count));
    Freez();
    washing = StartRoutine(C_Wash());
}

void SisterLVL8::Update() {
    if (isFreezed) return;
    const bool moving = !StepTowards(target->Position(), speed);
    Direction((moving ? target : playerT)->Position().x);
    // Changes the animation only when she starts or stops, not on every frame.
    if (std::exchange(isMove, moving) != moving) sisterSA->Loop(0, moving ? "walk" : "waiting");
}

void SisterLVL8::Freedom() {
    RestartRoutine(washing, C_MoveOut());
}

void SisterLVL8::Happy() {
    if (!std::exchange(isHappy, false)) return;
    sisterSA->Play(0, "happy");
    sisterSA->Queue(0, "waiting", true);
}

void SisterLVL8::Freez() {
    isFreezed = true;
    // Lets the first moving frame after UnFreez start the walk loop, even if she was walking when
    // she was frozen.
    isMove = false;
}

void SisterLVL8::UnFreez() {
    isFreezed = false;
    speed = kWalkSpeed;
}

Routine SisterLVL8::C_Wash() {
    pointIndex = Random::Range(0, pointList.Count());
    node->SetPosition(pointList[pointIndex]);
    for (int direction = 1;; pointIndex += direction) {
        Face(direction < 0);
        sisterSA->Loop(0, "walk_with_mop");
        co_await C_WalkTo(pointList[pointIndex], speed);

        sisterSA->Loop(0, "work");
        co_await Seconds(Random::Range(kWorkSeconds));
        // Turns round before the index would leave the path: with a count of 10, after work at
        // point 10 the direction becomes -1 and the next point is 9.
        if (pointIndex + direction < 0 || pointIndex + direction > count) direction = -direction;
    }
}

// Goes back along the arc before leaving it: cut off at index 4, she passes 3, 2, 1 and 0, then
// heads for the waiting point.
Routine SisterLVL8::C_MoveOut() {
    co_await sisterSA->Loop(0, "throws_mop");

    FaceRight();
    sisterSA->Loop(0, "walk");
    while (pointIndex > 0) co_await C_WalkTo(pointList[--pointIndex], kHurry * speed);
    co_await C_WalkTo(kWaitingPoint, kHurry * speed);

    isHappy = true;
    sisterSA->Loop(0, "waiting");
}

Routine SisterLVL8::C_WalkTo(Vec2 point, float pace) {
    while (!SamePoint(node->Position(), point)) {
        StepTowards(point, pace);
        co_await NextFrame();
    }
}

bool SisterLVL8::StepTowards(Vec2 point, float pace) {
    node->SetPosition(MoveTowards(node->Position(), point, pace * Time::Delta()));
    return SamePoint(node->Position(), point);
}
