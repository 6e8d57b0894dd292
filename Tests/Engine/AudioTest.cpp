/*
 * Renders sound into memory and measures it instead of playing it aloud. A test changes the
 * source, its node or the mixer and calls Listen, which steps the frames, throws away a short
 * stretch and reduces the rest to a loudness per channel and a pitch. Levels are compared with one
 * another or with kSilence, so the clip's own loudness does not matter.
 */
#include "Engine/Audio/Audio.h"

#include "Tests/Support/Stage.h"

namespace {

/// Listens to a source that loops half a second of a 440 Hz tone.
class AudioTest : public Stage {
protected:
    struct Heard {
        Vec2 level{0};
        float hertz = 0;
    };

    AudioTest() {
        Audio::Startup(Audio::Output::Loopback);
        Build(R"(
Eye: {Camera: {}, AudioMixer: {}}
Horn: {AudioSource: {clip: tone, loop: true}}
)");
        source = At("Horn")->Get<AudioSource>();
    }

    Heard Listen(float seconds = 0.2f) {
        Frames();
        Audio::Listen(0.06f);  // changes glide
        const std::vector<Vec2> mix = Audio::Listen(seconds);
        Heard heard;
        for (size_t i = 1; i < mix.size(); ++i) {
            heard.level += mix[i] * mix[i];
            // An upward zero crossing on the left channel marks one cycle and adds 1 / seconds: 88
            // crossings in 0.2 s give 440 Hz. One crossing more or less shifts that by 5 Hz, but
            // by only 0.5 Hz over 2 s, hence the different tolerances.
            if (mix[i - 1].x < 0 && mix[i].x >= 0) heard.hertz += 1 / seconds;
        }
        heard.level = glm::sqrt(heard.level / static_cast<float>(mix.size()));
        return heard;
    }

    static constexpr float kSilence = 1e-4f;

    Ref<AudioSource> source;
};

TEST_F(AudioTest, PitchSetsTheSpeedAndZeroHoldsTheSound) {
    EXPECT_NEAR(Listen(2).hertz, 440, 3);
    source->pitch = 0;
    EXPECT_LT(Length(Listen().level), kSilence);
    source->pitch = 1.5f;
    EXPECT_NEAR(Listen().hertz, 660, 10);
    At("Horn")->SetActive(false);
    EXPECT_LT(Length(Listen().level), kSilence);
}

TEST_F(AudioTest, PanAndPlaceChooseTheSideOfMonoAndStereoClips) {
    for (const char* name : {"Fixtures/tone", "Fixtures/stereo-tone"}) {
        source->clip = AudioClip::Load(name);
        source->Play();
        source->spatialBlend = 0;
        source->panStereo = -1;
        const Vec2 left = Listen().level;
        EXPECT_GT(left.x, 10 * left.y) << name;

        source->spatialBlend = 1;
        At("Horn")->SetPosition({0, 0});
        const Vec2 middle = Listen().level;
        EXPECT_NEAR(middle.x / middle.y, 1, 0.01f) << name;
        At("Horn")->SetPosition({12, 0});
        const Vec2 right = Listen().level;
        EXPECT_GT(right.y, 2 * right.x) << name;
        At("Horn")->SetPosition({29, 0});
        EXPECT_LT(Length(Listen().level), kSilence) << name;
    }
}

TEST_F(AudioTest, DecibelsAddUpAlongAGroupsPath) {
    const Ref<AudioMixer> mixer = At("Eye")->Get<AudioMixer>();
    const float full = Listen().level.x;
    mixer->SetFloat("Music", -80);
    mixer->SetFloat("Master", -6.02f);
    // -6.02 dB is a factor of 10^(-6.02 / 20) = 0.5, and a second such group on the path makes
    // 0.25. Music at -80 dB changes nothing while the source is not routed through it.
    EXPECT_NEAR(Listen().level.x / full, 0.5f, 0.01f);
    mixer->SetFloat("Effects", -6.02f);
    EXPECT_NEAR(Listen().level.x / full, 0.25f, 0.01f);
    // Relies on the second match lying on the path turned down to -80 dB, a factor of 0.0001.
    source->group = mixer->FindMatchingGroups("Master")[1];
    EXPECT_LT(Listen().level.x, kSilence);
}

TEST_F(AudioTest, OneShotsOverlapKeepTheirSettingsAndEnd) {
    const float full = Listen().level.x;
    source->Stop();
    source->volume = 0.25f;
    source->PlayOneShot(source->clip);
    source->PlayOneShot(source->clip);
    source->pitch = 2;
    const Heard both = Listen();
    // Two equal tones started together add up: 2 * 0.25 = 0.5. The pitch set afterwards must not
    // reach shots already playing.
    EXPECT_NEAR(both.level.x / full, 0.5f, 0.02f);
    EXPECT_NEAR(both.hertz, 440, 10);
    // With the 0.06 s and 0.2 s already heard this makes 0.56 s, past the end of the half-second
    // clip.
    Audio::Listen(0.3f);
    EXPECT_LT(Length(Listen().level), kSilence);
}

TEST_F(AudioTest, PlayingGoesByTheGamesClock) {
    for (const auto output : {Audio::Output::Loopback, Audio::Output::None}) {
        Audio::Startup(output);
        source->loop = false;
        source->pitch = 0.5f;
        source->Play();
        // At pitch 0.5 the half-second clip lasts 1 s, so it still plays at 0.95 s and has ended
        // by 1.05 s, even with no output to pull samples.
        Play(0.95f);
        EXPECT_TRUE(source->IsPlaying());
        Play(0.1f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, AMissingOrBrokenFileIsReportedWhereItIsNamed) {
    for (const std::string name : {"absent", "not-a-sound"}) {
        try {
            Build("\nMute: {AudioSource: {clip: " + name + "}}");
            ADD_FAILURE() << name;
        } catch (const ContentError& error) {
            EXPECT_TRUE(MatchesPattern("Fixtures/scene.yaml:2*" + name + ".ogg*", error.what())) << error.what();
        }
    }
}

}  // namespace
