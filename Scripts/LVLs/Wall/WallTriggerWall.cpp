/*
 * Runs a knock at the gate as chained routines, with the player frozen from StartAction until the
 * end of C_Action. The first knock goes through C_FirstAction, which borrows the camera for the
 * bee's flight, gives it back and then starts C_Action itself; later knocks go straight there. The
 * camera changes run beside the flight and are given the same time, so awaiting one of them times
 * the whole leg.
 */
#include "Scripts/LVLs/Wall/WallTriggerWall.h"

COMPONENT(WallTriggerWall);

namespace {

constexpr Vec2 kLookout{1, 15};
constexpr float kLookoutOffset = 15;
constexpr float kLookoutSize = 15;
constexpr float kFlightSeconds = 5;
constexpr Vec2 kBubbleOffset{1, 3};

}  // namespace

void WallTriggerWall::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(targetT, wellBubbleSA);
}

void WallTriggerWall::Start() {
    ActionObjectBee::Start();
    wellBubbleSA->node->SetActive(false);
    cameraMovement = CameraMovement::Instance;
}

void WallTriggerWall::StartAction() {
    player->Freez();
    // Reads the flag and lowers it in one step, so the next knock takes the short way.
    StartRoutine(std::exchange(isFirst, false) ? C_FirstAction() : C_Action());
}

Routine WallTriggerWall::C_FirstAction() {
    co_await player->C_MoveTowards(targetT->Position());
    player->FaceRight();
    co_await player->skeletonAnimation->Play(1, "knock_knock");
    co_await Seconds(0.2f);
    player->skeletonAnimation->Play(1, "idle3");
    co_await Seconds(0.3f);

    // The old target is kept for the way back; from here the camera follows the bee.
    const Ref<Node> followed = std::exchange(cameraMovement->targetT, bee->node);
    const Vec2 beePos = bee->node->Position();
    const float size = cameraMovement->orthographicSize;
    bee->ActiveBee();
    // From (3, 2) the bee would head for (4, 17).
    StartRoutine(bee->C_MoveTowards(beePos + kLookout, kFlightSeconds));
    StartRoutine(C_OffsetChange(kLookoutOffset, kFlightSeconds));
    co_await C_OrthographicSizeChange(kLookoutSize, kFlightSeconds);

    // The size goes back to the value read before the flight, the offset to 0.
    StartRoutine(C_OffsetChange(0, kFlightSeconds));
    StartRoutine(bee->C_MoveTowards(beePos, kFlightSeconds));
    co_await C_OrthographicSizeChange(size, kFlightSeconds);

    cameraMovement->targetT = followed;
    bee->FaceRight();
    player->FaceLeft();
    StartRoutine(C_Action());
}

Routine WallTriggerWall::C_Action() {
    // Placed anew on each run, since the hero may be standing elsewhere.
    wellBubbleSA->node->SetPosition(player->node->Position() + kBubbleOffset);
    wellBubbleSA->node->SetActive(true);
    co_await wellBubbleSA->Play(1, "play");
    wellBubbleSA->node->SetActive(false);
    bee->isFreezed = false;
    player->UnFreez();
}

Routine WallTriggerWall::C_OffsetChange(float endX, float seconds) {
    return C_ValueChange(
        cameraMovement->offset.x, endX, seconds, [this](float x) { cameraMovement->offset.x = x; }, Easing::InSine);
}

Routine WallTriggerWall::C_OrthographicSizeChange(float endSize, float seconds) {
    return C_FieldChange(cameraMovement, &CameraMovement::orthographicSize, endSize, seconds);
}
