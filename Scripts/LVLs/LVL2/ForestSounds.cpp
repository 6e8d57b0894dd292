/*
 * Counts frame time up to a pause, then plays one clip with a random pan, pitch and volume and
 * draws the next pause. RandomClip remembers the last clip to make repeats rare. The first pause
 * is timeBetweenShots as set in the fields, and the later ones lie between the two limits.
 */
#include "Scripts/Game.h"

/// Now and then a call from somewhere among the trees.
class ForestSounds final : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(audioClipArray, timeBetweenShots, minTimeBetweenShots, maxTimeBetweenShots);
        FIELDS(minPanStereo, maxPanStereo, minVolume, maxVolume);
    }

    void Awake() override { audioSource = node->Get<AudioSource>(); }

    void Update() override {
        timer += Time::Delta();
        if (timer <= timeBetweenShots) return;

        audioSource->panStereo = Random::Range(minPanStereo, maxPanStereo);
        audioSource->pitch = Random::Range(kPitch);
        audioSource->volume = Random::Range(minVolume, maxVolume);
        audioSource->PlayOneShot(RandomClip());
        timer = 0;
        timeBetweenShots = Random::Range(minTimeBetweenShots, maxTimeBetweenShots);
    }

    /// Seldom the one before.
    AudioClip RandomClip() {
        AudioClip clip = Random::Pick(audioClipArray);
        // Three redraws at most: with a single clip in the list every draw is a repeat, and an
        // unbounded loop would never end.
        for (int redraws = 0; clip == lastClip && redraws < kMostRedraws; ++redraws)
            clip = Random::Pick(audioClipArray);
        return lastClip = clip;
    }

private:
    static constexpr Vec2 kPitch{0.9f, 1.1f};
    static constexpr int kMostRedraws = 3;

    Ref<AudioSource> audioSource;
    List<AudioClip> audioClipArray;
    AudioClip lastClip;
    float timeBetweenShots = 5;
    float timer = 0;
    float minTimeBetweenShots = 5;
    float maxTimeBetweenShots = 9;
    float minPanStereo = -1;
    float maxPanStereo = 1;
    float minVolume = 0.6f;
    float maxVolume = 0.9f;
};
COMPONENT(ForestSounds);
