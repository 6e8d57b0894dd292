/*
 * Moves the target of a plant's head while the hero is in its trigger, and eases it back on
 * request. Both movements share moveCoroutine, so starting one replaces the other.
 */
#include "Scripts/LVLs/Turtle/PlantPositionTurtle.h"

COMPONENT(PlantPositionTurtle);

namespace {

/// As the hero crosses this stretch, the head goes from one of its ends to the other.
constexpr float kWatchedFrom = -4.7f, kWatchedTo = 0.6f;
constexpr Vec2 kHeadLeft{5.7f, 4}, kHeadRight{6.3f, 4};
constexpr float kHeadResetDelay = 0.5f;
constexpr float kHeadResetSeconds = 1;

}  // namespace

void PlantPositionTurtle::Start() {
    playerT = Player::Instance->node;
    targetDefPos = targetT->LocalPosition();
}

void PlantPositionTurtle::OnTriggerEnter(Collider&) {
    isMove = true;
    RestartRoutine(moveCoroutine, C_Move());
}

void PlantPositionTurtle::ResetPpos() {
    RestartRoutine(moveCoroutine, C_ResetPpos());
}

Routine PlantPositionTurtle::C_Move() {
    while (isMove) {
        if (playerT->Active()) {
            const float share = InverseLerp(kWatchedFrom, kWatchedTo, playerT->LocalPosition().x);
            const Vec2 goal = Lerp(kHeadLeft, kHeadRight, share);
            // A frame covers its delta times speed of the way left, about a thirtieth at 60 frames
            // a second and speed 2, so the head slows as it nears the goal. The clamp keeps a long
            // frame from overshooting.
            targetT->SetLocalPosition(Lerp(targetT->LocalPosition(), goal, Clamp01(Time::Delta() * speed)));
        }
        co_await NextFrame();
    }
}

Routine PlantPositionTurtle::C_ResetPpos() {
    co_await Seconds(kHeadResetDelay);
    co_await C_LocalMove(targetT, targetDefPos, kHeadResetSeconds);
}
