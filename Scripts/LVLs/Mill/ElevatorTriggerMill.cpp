/*
 * Carries Quorin in the cabin to this stop's endY. He walks to the cabin and becomes its child, so
 * that he moves along with it, and gets his former parent back once the door has opened.
 * C_ElevatorMove holds the door, the ride and the sound, and does not touch him, so it can also
 * move the cabin alone.
 */
#include "Scripts/LVLs/Mill/ElevatorTriggerMill.h"

COMPONENT(ElevatorTriggerMill);

namespace {
constexpr float kRideSeconds = 10;
}  // namespace

void ElevatorTriggerMill::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(elevatorT, endY, elevatorAS, endAC);
}

void ElevatorTriggerMill::Start() {
    ActionObjectBee::Start();
    elevatorDoorSA = elevatorT->GetInChildren<Skeleton>();
    elevatorPosX = elevatorT->LocalPosition().x;
}

void ElevatorTriggerMill::StartAction() {
    StartRoutine(C_Action());
}

Routine ElevatorTriggerMill::C_Action() {
    player->Freez();
    co_await player->C_MoveTowards(elevatorT->Position());

    player->FaceLeft();
    const Ref<Node> formerParent = player->node->Parent();
    player->node->SetParent(elevatorT);
    co_await C_ElevatorMove(kRideSeconds);

    player->node->SetParent(formerParent.Get());
    co_await player->C_MoveTowards(player->node->Position());
    player->UnFreez();
}

Routine ElevatorTriggerMill::C_ElevatorMove(float seconds) {
    co_await elevatorDoorSA->Play(0, "close");

    elevatorAS->Play();
    // Not awaited, so the motor winds up while the cabin is already moving.
    StartRoutine(C_ValumeChange(elevatorAS, 1));
    co_await C_ValueChange(elevatorT->LocalPosition().y, endY, seconds, [&](float y) {
        elevatorT->SetLocalPosition({elevatorPosX, y});
    });

    StartRoutine(C_ValumeChange(elevatorAS, 0));
    elevatorAS->PlayOneShot(endAC);
    co_await elevatorDoorSA->Play(0, "open");
    // Waits for the door's animation, which gives the volume time to sink before the sound is cut.
    elevatorAS->Stop();
}

Routine ElevatorTriggerMill::C_ValumeChange(Ref<AudioSource> audioSource, float endValume) {
    return C_Approach(audioSource->volume, endValume, 1,
                      [audioSource](float value) { audioSource->volume = audioSource->pitch = value; });
}
