/*
 * Runs a scene in two strands that overlap. The action hides the hero while the plant plays its
 * animation, and moves the camera down to the pond and back. An event from the plant's skeleton,
 * not the end of the action, starts the second strand, in which the frogs come up one after
 * another and the way to the tea is opened.
 */
#include "Scripts/LVLs/Turtle/StonePlantTriggerTurtle.h"

COMPONENT(StonePlantTriggerTurtle);

namespace {

constexpr Vec2 kLookAtPond{0, -5};
constexpr float kLookAtPondSeconds = 1;
constexpr float kFrogInterval = 0.1f;
constexpr float kFrogIdleDelay = 1;

}  // namespace

void StonePlantTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(plantSA, plantSlotList, eventName, frogsJumpSA, frogsGO, teaTriggerGO);
}

void StonePlantTriggerTurtle::Start() {
    ActionObjectBee::Start();
    cameraMovement = CameraMovement::Instance;
    for (const std::string& slot : plantSlotList) plantSA->SetAttachment(slot, slot);
    plantSA->onEvent.Add(this, &StonePlantTriggerTurtle::HandleEvent);
    teaTriggerGO->SetActive(false);
    frogsSAArray = frogsGO->GetAllInChildren<Skeleton>();
}

Routine StonePlantTriggerTurtle::C_Action() {
    // Nothing here switches the collider on again, so the scene is meant to run once.
    goCollider->SetEnabled(false);
    player->Freez();
    player->FaceLeft();
    player->node->SetActive(false);
    StartRoutine(C_CameraChangeOffset(kLookAtPond));
    plantSA->EmptyAll(0);
    co_await plantSA->Play(1, "stones");

    for (const std::string& slot : plantSlotList) plantSA->SetAttachment(slot, "");
    StartRoutine(C_CameraChangeOffset(-kLookAtPond));
    player->node->SetActive(true);
    player->UnFreez();
}

void StonePlantTriggerTurtle::HandleEvent(const TrackEntry&, const std::string& event) {
    if (event == eventName) StartRoutine(C_FrogsAction());
}

Routine StonePlantTriggerTurtle::C_FrogsAction() {
    co_await frogsJumpSA->Play(1, "play");
    for (const Ref<Skeleton> frog : frogsSAArray) {
        StartRoutine(C_FrogsAnim(frog));
        // The frogs overlap, since their animations are not awaited. With three of them the tea
        // trigger comes on about 0.3 seconds after the first began to show.
        co_await Seconds(kFrogInterval);
    }
    teaTriggerGO->SetActive(true);
}

Routine StonePlantTriggerTurtle::C_FrogsAnim(Ref<Skeleton> frog) {
    co_await frog->Play(0, "show");
    frog->Queue(0, "idle", true, kFrogIdleDelay);
}

Routine StonePlantTriggerTurtle::C_CameraChangeOffset(Vec2 deltaOffset) {
    // The target is worked out at the call, so the move back must not begin before the move down
    // has ended. From a y of 2 the camera goes to -3 and back to 2; called halfway, at -0.5, it
    // would aim for 4.5.
    return C_FieldChange(cameraMovement, &CameraMovement::offset, cameraMovement->offset + deltaOffset,
                         kLookAtPondSeconds, Easing::InOutSine);
}
