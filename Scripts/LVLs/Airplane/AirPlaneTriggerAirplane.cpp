/*
 * Decides what using the airplane does from three flags: setLeaf fits the carried leaf, isLeaf
 * says that it is fitted, and the locker puzzle's isWin stands for the hat. Whatever is still
 * wanted is shown in a bubble, and when leaf and hat are both there C_EndCutScene takes over,
 * whichever came last.
 */
#include "Scripts/LVLs/Airplane/AirPlaneTriggerAirplane.h"

COMPONENT(AirPlaneTriggerAirplane);

void AirPlaneTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(quorinSA, hatQuorinSA, leafQuorinSA, airPlaneSA, bubbleSA, lockerPuzzle, setLeaf);
    FIELDS(leafDisableTriggersGO, LeafRemoteTriggerGO, targetPontT);
}

void AirPlaneTriggerAirplane::Start() {
    ActionObjectBee::Start();
    bubbleSA->node->SetActive(false);
}

void AirPlaneTriggerAirplane::StartAction() {
    // The exchange uses the leaf up, so it is fitted only once.
    if (std::exchange(setLeaf, false)) {
        StartRoutine(C_SetLeaf());
    } else if (isLeaf) {
        StartRoutine(lockerPuzzle->isWin ? C_Action() : C_Bubble("hat"));
    } else {
        LeafRemoteTriggerGO->SetActive(true);
        StartRoutine(C_Bubble("wing"));
    }
}

// The name is held by value, because the string made from the caller's literal is gone once the
// routine first waits.
Routine AirPlaneTriggerAirplane::C_Bubble(std::string animName) {
    constexpr Vec2 kBesideHead{1, 2};

    player->Freez();
    bubbleSA->node->SetPosition(player->node->Position() + kBesideHead);
    bubbleSA->node->SetActive(true);
    co_await bubbleSA->Play(0, animName);
    bubbleSA->node->SetActive(false);
    player->UnFreez();
}

Routine AirPlaneTriggerAirplane::C_SetLeaf() {
    co_await player->C_MoveTowards(airPlaneSA->node->Position());
    co_await EndOfFrame();
    player->skeletonAnimation->node->SetActive(false);
    leafQuorinSA->node->SetActive(true);
    co_await leafQuorinSA->Play(0, "use_leaf");

    // With the hat already won, the fitting leads straight into the take-off and skips the UnFreez
    // below.
    if (lockerPuzzle->isWin) {
        player->SkeletonAnimationChange(hatQuorinSA);
        StartRoutine(C_EndCutScene());
        co_return;
    }
    player->SkeletonAnimationChange(quorinSA);
    isLeaf = true;
    leafDisableTriggersGO->SetActive(true);
    player->UnFreez();
}

Routine AirPlaneTriggerAirplane::C_Action() {
    // Switched off before the walk, and not switched on again here.
    goCollider->SetEnabled(false);
    co_await player->C_MoveTowards(airPlaneSA->node->Position());
    StartRoutine(C_EndCutScene());
}

Routine AirPlaneTriggerAirplane::C_EndCutScene() {
    constexpr float kBeeSpeed = 6, kCameraSpeed = 5, kSpeedUpSeconds = 5;

    bee->target = targetPontT;
    bee->speed = kBeeSpeed;
    CameraMovement::Instance->targetT = targetPontT;
    CameraMovement::Instance->SetSpeed(kCameraSpeed, kSpeedUpSeconds);
    co_await EndOfFrame();

    player->skeletonAnimation->node->SetActive(false);
    // The fitted leaf was shown by this skeleton until now; the airplane's own animation takes its
    // place.
    leafQuorinSA->node->SetActive(false);
    // Without a cross-fade, or the pilot and the wing would be missing for a moment.
    airPlaneSA->ClearTrack(0);
    co_await airPlaneSA->Play(0, "play");
    gameManager->LoadNextScene();
}
