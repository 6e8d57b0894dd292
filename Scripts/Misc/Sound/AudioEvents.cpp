/*
 * Looks up each skeleton event by name in a list of entries and plays a random clip of the match
 * on that entry's source. Prepare must run first, as it subscribes and fills in the sources.
 */
#include "Scripts/Misc/Sound/AudioEvents.h"

#include "Scripts/Misc/Sound/SoundManager.h"

COMPONENT(AudioEvents);

namespace {

constexpr Vec2 kPitch{0.6f, 1.2f};
constexpr Vec2 kVolume{0.8f, 1};

}  // namespace

void AudioEvents::Describe(Fields& fields) {
    FIELDS(Optional(soundPointGO), audioEvents);
}

void AudioEvents::Start() {
    Prepare();
}

void AudioEvents::Prepare() {
    // Start and SoundManager both call this; a second pass would subscribe the handler twice.
    if (std::exchange(isPrepared, true)) return;
    if (const auto skeleton = node->Get<Skeleton>()) skeleton->onEvent.Add(this, &AudioEvents::HandleEvent);

    Node* const sharedPoint = soundPointGO ? soundPointGO.Get() : node;
    for (AudioEvent& entry : audioEvents) {
        entry.audioSource =
            SoundManager::Instance->SourceOn(entry.soundPointGO ? entry.soundPointGO.Get() : sharedPoint);
    }
}

void AudioEvents::HandleEvent(const TrackEntry&, const std::string& eventName) {
    // The first entry with the name wins, and events without an entry stay silent.
    const auto entry = std::ranges::find(audioEvents, eventName, &AudioEvent::eventName);
    if (entry == audioEvents.end()) return;

    if (entry->randomAFX) {
        entry->audioSource->pitch = Random::Range(kPitch);
        entry->audioSource->volume = Random::Range(kVolume);
    }
    entry->audioSource->PlayOneShot(Random::Pick(entry->audioClips));
}
