#include "Scripts/Misc/Sound/FootstepsSound.h"

#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/MoveZone.h"

COMPONENT(FootstepsSound);

void FootstepsSound::Describe(Fields& fields) {
    FIELDS(surface, grassACList, woodACList, concreteACList, metalACList);
}

void FootstepsSound::Awake() {
    SubscribeToEvent(node->Parent()->GetInChildren<Skeleton>());
}

void FootstepsSound::Start() {
    audioSource = SoundManager::Instance->SourceOn(node);
}

void FootstepsSound::OnTriggerEnter(Collider& other) {
    // A reach over something usable carries the tag to draw taps but is no ground, and has no surface to give.
    if (other.node->tag != "MoveZone") return;
    if (const Ref<MoveZone> zone = other.node->Get<MoveZone>()) surface = zone->surface;
}

void FootstepsSound::SubscribeToEvent(Ref<Skeleton> sa) {
    UnSubscribeToEvent(sa);  // or a skeleton that is handed over twice would step twice
    sa->onEvent.Add(this, &FootstepsSound::HandleEvent);
}

void FootstepsSound::UnSubscribeToEvent(Ref<Skeleton> sa) {
    sa->onEvent.Remove(this);
}

void FootstepsSound::HandleEvent(const TrackEntry&, const std::string& eventName) {
    if (eventName != "SoundHeroWalk") return;
    const std::array bySurface{&grassACList, &woodACList, &concreteACList, &metalACList};
    audioSource->PlayOneShot(Random::Pick(*bySurface.at(static_cast<size_t>(surface))));
}
