/*
 * Hides the hero, lets the skeletons play the final jump and flies the bee after them, then loads
 * the next scene. The flight and the sailing take 6 seconds each.
 */
#include "Scripts/LVLs/Turtle/ExitTriggerTurtle.h"

COMPONENT(ExitTriggerTurtle);

namespace {

constexpr Vec2 kBoardingDirection{0, 1};
constexpr float kBoardingForce = 6;
constexpr float kBoardingSeconds = 6;
constexpr float kSailingSeconds = 6;

}  // namespace

void ExitTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(saList, playerBoneT, beeTargetT);
}

void ExitTriggerTurtle::StartAction() {
    player->Freez();
    StartRoutine(C_Action());
}

Routine ExitTriggerTurtle::C_Action() {
    player->node->SetActive(false);
    // His node is inactive by now, so the camera follows this one instead.
    CameraMovement::Instance->targetT = playerBoneT;
    for (const Ref<Skeleton> sa : saList) sa->Play(0, "final_jump");
    co_await bee->C_CurvedMoveTowards(beeTargetT->Position(), kBoardingDirection, kBoardingForce, kBoardingSeconds);

    // From here on the bee moves along with her target.
    bee->node->SetParent(beeTargetT);
    beeSA->Loop(0, "on_boat");
    co_await Seconds(kSailingSeconds);
    gameManager->LoadNextScene();
}
