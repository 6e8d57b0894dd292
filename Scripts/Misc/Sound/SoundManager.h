#pragma once

#include "Scripts/Singleton.h"

/// Plays the game's effects and its music, and keeps the volume of each channel.
class SoundManager final : public Singleton<SoundManager> {
public:
    /// One volume setting.
    struct AudioChannel {
        /// Both the mixer's parameter and the preference key.
        std::string name;
        float volume = 1;
        float defVolume = 1;
        Ref<Slider> volumeSlider;

        void Describe(Fields& fields) { FIELDS(name, defVolume, volumeSlider); }
    };

    Ref<AudioMixer> audioMixer;
    List<AudioChannel> audioChanlArray;
    List<AudioClip> clickACArray;
    AudioClip showPuzzleAC;
    AudioClip hidePuzzleAC;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnQuit() override;

    void PlaySound(AudioClip clip, float volume = 1, float pitch = 1, float panStereo = 0);
    void TriggerClick();
    /// Cross-fades to it, unless it is playing already.
    void PlayMusic(AudioClip audioClip);
    /// From 0, silent, to 1.
    void SetVolume(const std::string& audioMixerName, float volume);

    /// Adds a source of effects that is heard from that node's place.
    Ref<AudioSource> CreateSoundAudioSource(Node* soundGO);
    /// The node's own source, or else a new one of that kind.
    Ref<AudioSource> SourceOn(Node* soundGO);

private:
    void PrepareChannel(AudioChannel& channel);
    void AudioEventsPrearer();
    void OnSceneLoaded(const SceneInfo& scene);
    Ref<AudioSource> CreateMusicAudioSource();
    Routine C_FadeMusic(Ref<AudioSource> audioSource, float endVolume);

    List<std::string> audioMixerGroup;
    List<Ref<AudioSource>> musicAudioSourceList;
    Ref<AudioSource> soundAudioSource;
    Ref<Node> musicT;
    bool isPrepared = false;
};
