#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"

struct Voice;

/// Plays clips from its node's place. Switching it off silences it. Fields may be changed while it plays.
class AudioSource final : public Component {
public:
    /// The listener is the main camera, this far in front of the scene.
    static constexpr float kListenerDistance = 10;

    AudioClip clip;
    bool loop = false;
    /// Plays `clip`, if there is one, whenever the source comes on.
    bool playOnAwake = true;
    float volume = 1;
    /// The speed of playing; 0 holds the sound where it is.
    float pitch = 1;
    /// From -1, left, to 1, right.
    float panStereo = 0;
    /// From 0, heard alike everywhere, to 1, heard from its place: in full at `minDistance`, not at `maxDistance`.
    float spatialBlend = 0;
    float minDistance = 10;
    float maxDistance = 30;
    /// A path in the `AudioMixer`; empty means its default group, the effects.
    std::string group;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays `clip` from its beginning, in place of what `Play` began before.
    void Play();
    /// Plays a clip over whatever is sounding. It keeps the volume, pitch and pan that the source has now.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// One-shots count. It goes by the game's clock, so it is the same with and without a sound device.
    bool IsPlaying() const { return !playing.empty(); }

    /// Moves the sounds of every source on by a frame.
    static void AdvanceAll(float seconds);

private:
    struct Playback {
        AudioClip clip;
        bool isOneShot;
        float volume;
        float pitch;
        float pan;
        float position = 0;
        std::shared_ptr<Voice> voice;  // null when nobody can hear it
    };

    void Begin(AudioClip sound, bool isOneShot, float volumeScale);
    void Advance(float seconds);
    void Steer(Playback& playback) const;
    void End(bool oneShotsToo);

    List<Playback> playing;
};
