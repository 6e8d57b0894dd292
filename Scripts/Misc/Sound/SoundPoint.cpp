/*
 * Adds up frame time and, once the wait is over, plays a random clip at a random pitch and volume,
 * then draws the next wait.
 */
#include "Scripts/Misc/Sound/SoundPoint.h"

#include "Scripts/Misc/Sound/SoundManager.h"

COMPONENT(SoundPoint);

namespace {

constexpr Vec2 kShotPitch{0.9f, 1.1f};
constexpr int kMaxDraws = 4;

}  // namespace

void SoundPoint::Describe(Fields& fields) {
    FIELDS(audioClipArray, timeBetweenShots, minTimeBetweenShots, maxTimeBetweenShots, minVolume, maxVolume);
}

void SoundPoint::Start() {
    audioSource = SoundManager::Instance->SourceOn(node);
}

void SoundPoint::Update() {
    timer += Time::Delta();
    // The first wait is timeBetweenShots as it was set; the random range takes over after that.
    if (timer <= timeBetweenShots) return;
    Shoot();
    timer = 0;
    timeBetweenShots = Random::Range(minTimeBetweenShots, maxTimeBetweenShots);
}

AudioClip SoundPoint::RandomClip() {
    AudioClip clip = Random::Pick(audioClipArray);
    // A list of one clip repeats on each draw, so the cap is what ends the loop.
    for (int draws = 1; draws < kMaxDraws && clip == lastClip; ++draws) clip = Random::Pick(audioClipArray);
    return lastClip = clip;
}

void SoundPoint::Shoot() {
    audioSource->pitch = Random::Range(kShotPitch);
    audioSource->volume = Random::Range(minVolume, maxVolume);
    audioSource->PlayOneShot(RandomClip());
}
