#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Player.h"

/// Plays one of its clips when the hero walks into its zone.
class AudioTrigger final : public Component {
public:
    /// An empty entry is a chance of silence.
    List<AudioClip> audioClips;
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override { FIELDS(audioClips, Optional(audioSource)); }

    void Start() override {
        if (!audioSource) audioSource = SoundManager::Instance->SourceOn(node);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        const AudioClip clip = Random::Pick(audioClips);
        if (!clip) return;
        audioSource->volume = Random::Range(kVolume);
        audioSource->pitch = Random::Range(kPitch);
        audioSource->PlayOneShot(clip);
    }

private:
    static constexpr Vec2 kVolume{0.6f, 1};
    static constexpr Vec2 kPitch{0.8f, 1};
};

COMPONENT(AudioTrigger);
