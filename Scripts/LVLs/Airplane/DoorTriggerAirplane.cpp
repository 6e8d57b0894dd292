/*
 * Each use walks the hero to the button, plays the press and toggles the door, then frees him when
 * the door has stopped. The sorting orders change along the way so that he stands before the
 * doorway while pressing.
 */
#include "Scripts/LVLs/Airplane/DoorTriggerAirplane.h"

COMPONENT(DoorTriggerAirplane);

void DoorTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(targetPosT, doorSA, owlSA, nodeGO, srArray, ambientAS, Optional(beckonGO));
}

void DoorTriggerAirplane::Start() {
    ActionObjectBee::Start();
    nodeGO->SetActive(false);
}

Routine DoorTriggerAirplane::C_Action() {
    constexpr int kPressingOrder = 30, kClosedOrder = -5, kOpenOrder = 24;
    constexpr float kMuffledVolume = 0.2f, kSwellSeconds = 1;

    const Ref<Skeleton> heroSA = player->skeletonAnimation;
    const int heroOrder = std::exchange(heroSA->sortingOrder, kPressingOrder);
    co_await player->C_MoveTowards(targetPosT->Position());
    // Three renderers get -5, -4 and -3 here, and 24, 25 and 26 once the door opens. The hero's
    // temporary 30 is above both sets.
    SortDoorway(kClosedOrder);
    player->FaceRight();
    co_await heroSA->Play(0, "press_water_button");
    heroSA->Loop(0, player->idleAnimNameList[0]);

    // Only the first press wakes the owl and widens the camera's range; it runs alongside the
    // door.
    if (std::exchange(isFrst, false)) StartRoutine(C_ActionOwl());
    isOpen = !isOpen;
    if (isOpen) SortDoorway(kOpenOrder);
    StartRoutine(C_VolumeChange(ambientAS, isOpen ? 1 : kMuffledVolume, kSwellSeconds));
    co_await doorSA->Play(0, isOpen ? "open" : "close");

    // Set after the animation, so the way out appears only when the door is fully open.
    nodeGO->SetActive(isOpen);
    if (beckonGO) beckonGO->SetActive(!isOpen);
    heroSA->sortingOrder = heroOrder;
    player->UnFreez();
}

Routine DoorTriggerAirplane::C_ActionOwl() {
    constexpr float kAirfieldLimit = 120, kWakingDelay = 0.5f;
    constexpr int kPerchedOrder = -7;

    CameraMovement::Instance->right = kAirfieldLimit;
    co_await Seconds(kWakingDelay);
    co_await owlSA->Play(0, "play");
    owlSA->sortingOrder = kPerchedOrder;
    owlSA->Loop(0, "perch");
}

void DoorTriggerAirplane::SortDoorway(int firstOrder) {
    for (int i = 0; i < srArray.Count(); ++i) srArray[i]->sortingOrder = firstOrder + i;
}
