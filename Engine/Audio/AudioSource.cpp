/*
 * Keeps a list of sounds for each source and moves them by the game's clock, whether or not anyone
 * can hear them. Play and PlayOneShot only add to the list; AdvanceAll, once a frame, updates the
 * settings, passes them to the voice and drops what has ended. The voice is shared with the audio
 * side, which decodes it.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Render/Camera.h"

COMPONENT(AudioSource);

namespace {

constexpr float kHighestPitch = 4;

List<AudioSource*> sources;

/// Clamps from 0 up; not a number counts as 0.
float Limited(float value, float most) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
    FIELDS(Optional(clip), loop, playOnAwake, volume, pitch, panStereo, spatialBlend, minDistance, maxDistance, group);
}

void AudioSource::OnEnable() {
    sources.push_back(this);
    // A script may have started a sound from `Awake`, which Play would cut off and begin again.
    if (playOnAwake && !IsPlaying()) Play();
}

void AudioSource::OnDisable() {
    sources.Remove(this);
    Stop();
}

void AudioSource::Play() {
    // Leaves the one-shots sounding.
    End(false);
    Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    Begin(shot, true, volumeScale);
}

void AudioSource::Stop() {
    End(true);
}

void AudioSource::AdvanceAll(float seconds) {
    for (AudioSource* source : sources) source->Advance(seconds);
}

void AudioSource::Begin(AudioClip sound, bool isOneShot, float volumeScale) {
    // Not `ActiveAndEnabled`, because a script may play it from `Awake`, before it has come on.
    if (!sound || !Enabled() || !node->ActiveInHierarchy()) return;
    // For a one-shot these values are final; Advance overwrites them each frame for the others.
    playing.push_back({sound, isOneShot, volume * volumeScale, pitch, panStereo});
}

void AudioSource::Advance(float seconds) {
    for (Playback& playback : playing) {
        if (!playback.isOneShot) {
            playback.volume = volume;
            playback.pitch = pitch;
            playback.pan = panStereo;
        }
        if (Audio::IsAudible()) Steer(playback);
        // At pitch 2 a frame of 0.02 seconds moves it by 0.04. The same limit goes to the voice,
        // so that clock and sound keep the same speed.
        playback.position += seconds * Limited(playback.pitch, kHighestPitch);
        // Wrapped before the check below, so a loop is not taken for finished: 2.1 in a 2-second
        // clip becomes 0.1.
        if (loop && !playback.isOneShot) playback.position = std::fmod(playback.position, playback.clip.Length());
    }
    std::erase_if(playing, [](const Playback& playback) { return playback.position >= playback.clip.Length(); });
}

// A voice begins here rather than in `Play`, so that it is first heard as the whole frame has left it.
void AudioSource::Steer(Playback& playback) const {
    float gain = Limited(playback.volume, 1) * AudioMixer::GainOf(group);
    float pan = playback.pan;
    if (const Ref<Camera> listener = Camera::Main(); listener && spatialBlend > 0) {
        const Vec2 offset = node->Position() - listener->node->Position();
        // The depth keeps this at 10 or more, so the division below is safe even with the source
        // right at the camera. With an offset of 24 to the right it is 26: at the default
        // distances and full blend, the gain falls to 0.2 and the pan is 24 / 26, about 0.92.
        const float distance = std::hypot(Length(offset), kListenerDistance);
        gain *= Lerp(1.0f, 1 - InverseLerp(minDistance, maxDistance, distance), Clamp01(spatialBlend));
        pan = Lerp(pan, offset.x / distance, Clamp01(spatialBlend));
    }

    const bool isNew = !playback.voice;
    if (isNew) playback.voice = std::make_shared<Voice>(playback.clip.File());
    Voice& voice = *playback.voice;
    voice.gain = gain;
    voice.pitch = Limited(playback.pitch, kHighestPitch);
    voice.pan = std::clamp(pan, -1.0f, 1.0f);
    voice.loop = loop && !playback.isOneShot;
    // Handed over last, so that the feeding thread does not meet a voice without its settings.
    if (isNew) Audio::Play(playback.voice);
}

void AudioSource::End(bool oneShotsToo) {
    std::erase_if(playing, [oneShotsToo](const Playback& playback) {
        const bool ends = oneShotsToo || !playback.isOneShot;
        // The audio side holds the voice too, so forgetting the playback would not silence it.
        if (ends && playback.voice) playback.voice->stopped = true;
        return ends;
    });
}
