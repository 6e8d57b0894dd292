/*
 * Carries the hero from floor to floor on each use, or out of the level once NextLVL has been
 * called. StartAction closes the zone and freezes him; Action undoes both after the ride, while
 * C_NextLVLAction ends by loading the next scene. Whoever rides is made a child of the cabin, so
 * moving the cabin is enough. The motor's sound runs in a routine of its own beside the move.
 */
#include "Scripts/LVLs/LVL8/ElevatorLVL8.h"

COMPONENT(ElevatorLVL8);

namespace {

constexpr int kFloors = 3;
constexpr int kSistersFloor = 2;
constexpr float kRideSeconds = 3;
constexpr float kBoardingDistance = 1.3f;
constexpr Vec2 kWayOut{0, 10};
constexpr float kWayOutSeconds = 5;
constexpr float kMotorFadeSeconds = 0.25f;
constexpr float kMotorSeconds = 2.5f;

}  // namespace

void ElevatorLVL8::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(sister, elevatorT, nodesT, buttonAC);
}

void ElevatorLVL8::Start() {
    ActionObject::Start();
    audioSource = node->Get<AudioSource>();
    for (int i = 0; i < kFloors; ++i) {
        const Ref<Node> floor = nodesT->Child(i);
        floor->SetActive(false);
        nodesList.push_back(floor);
        floorPointsList.push_back(floor->Children().back());
    }
    // Used for every floor, so the cabin must stand at the first one when the scene starts.
    offset = elevatorT->Position() - floorPointsList[0]->Position();
}

void ElevatorLVL8::StartAction() {
    goCollider->SetEnabled(false);
    player->Freez();
    player->FaceLeft();
    StartRoutine(isNextLVL ? C_NextLVLAction() : Action());
}

void ElevatorLVL8::DeActivate() {
    goCollider->SetEnabled(false);
}

void ElevatorLVL8::NextLVL() {
    isNextLVL = true;
    goCollider->SetEnabled(true);
}

Routine ElevatorLVL8::Action() {
    co_await C_PressButton();

    StartRoutine(C_AudioAction());
    nodesList[floorNumber]->SetActive(false);
    // Floors go 0, 1, 2 and back to 0.
    floorNumber = (floorNumber + 1) % kFloors;
    const Ref<Node> floorPoint = floorPointsList[floorNumber];
    const Ref<Node> formerParent = player->node->Parent();
    player->node->SetParent(elevatorT);
    co_await C_Move(elevatorT, floorPoint->Position() + offset, kRideSeconds);

    // Handed back before he is freed, so he no longer moves with the cabin.
    player->node->SetParent(formerParent);
    targetTransform = floorPoint;
    nodesList[floorNumber]->SetActive(true);
    goCollider->SetEnabled(true);
    player->UnFreez();
    player->NewPath(floorPoint->Position());
    if (floorNumber == kSistersFloor) sister->Happy();
}

// Waits with the hero frozen until the sister is within 1.3 units, so both are there to be
// carried.
Routine ElevatorLVL8::C_NextLVLAction() {
    while (Distance(player->node->Position(), sister->node->Position()) > kBoardingDistance) co_await NextFrame();
    co_await C_PressButton();

    StartRoutine(C_AudioAction());
    player->node->SetParent(elevatorT);
    sister->node->SetParent(elevatorT);
    co_await C_Move(elevatorT, elevatorT->Position() + kWayOut, kWayOutSeconds);
    GameManager::Instance->LoadNextScene();
}

Routine ElevatorLVL8::C_PressButton() {
    // The last ride faded the volume to 0, which would mute the click.
    audioSource->volume = 1;
    audioSource->PlayOneShot(buttonAC);
    co_await playerSA->Play(1, "press_water_button");
}

Routine ElevatorLVL8::C_AudioAction() {
    audioSource->Play();
    co_await C_ValumeChange(1, kMotorFadeSeconds);
    // With both fades this makes 0.25 + 2.5 + 0.25 = 3 seconds, the length of a ride between
    // floors.
    co_await Seconds(kMotorSeconds);
    co_await C_ValumeChange(0, kMotorFadeSeconds);
    audioSource->Stop();
}

// It barely drifts until its time is up, so the motor cuts out rather than dying away.
Routine ElevatorLVL8::C_ValumeChange(float endValume, float seconds) {
    co_await Tween(seconds, [&](float t) {
        audioSource->volume = t < 1 ? Lerp(audioSource->volume, endValume, SmoothStep(Time::Delta())) : endValume;
    });
}
