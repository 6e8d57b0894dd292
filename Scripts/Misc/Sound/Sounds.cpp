/*
 * Free functions that pass effects to the SoundManager instance, so that a caller needs no
 * reference to it.
 */
#include "Scripts/Misc/Sound/Sounds.h"

#include "Scripts/Misc/Sound/SoundManager.h"

namespace {

constexpr Vec2 kVariedVolume{0.6f, 1};
constexpr Vec2 kVariedPitch{0.9f, 1.1f};

}  // namespace

void PlaySound(AudioClip clip, float volume, float pitch, float panStereo) {
    SoundManager::Instance->PlaySound(clip, volume, pitch, panStereo);
}

void PlayVariedSound(AudioClip clip) {
    // A statement of its own fixes the order of the two draws, which C++ leaves open between
    // arguments.
    const float volume = Random::Range(kVariedVolume);
    PlaySound(clip, volume, Random::Range(kVariedPitch));
}

void PlaySound(const List<AudioClip>& clips) {
    PlayVariedSound(Random::Pick(clips));
}
