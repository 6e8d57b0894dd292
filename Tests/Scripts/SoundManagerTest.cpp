/*
 * Checks the sound manager's music and volumes by what the audio sources and the mixer end up
 * with. Short strings script the theme requests and the pauses between them, while the volume
 * tests store a value, start a scene, and quit to see what is kept.
 */
#include <map>

#include "Engine/Scene/SceneBuilder.h"
#include "Tests/Scripts/Level.h"

namespace {

using SoundManagerTest = Level;

TEST_F(SoundManagerTest, CrossFadesToTheLatestTheme) {
    const std::map<char, AudioClip> themes{{'A', AudioClip::Load("Shared/theme-title")},
                                           {'B', AudioClip::Load("Shared/theme-forest")},
                                           {'C', AudioClip::Load("Shared/ambience-forest")}};
    // In "A..B.C" the last request comes 0.6 s after B, and only there is a third source expected;
    // "A..B..A" waits 1.2 s and makes do with two.
    const struct {
        /// A letter asks for a theme; a dot is 0.6 s.
        std::string story;
        char heard;
        int sources;
    } cases[] = {{"A..A", 'A', 2},   {"A..B", 'B', 2},   {"A.B", 'B', 2},
                 {"A..B.A", 'B', 2}, {"A..B.C", 'C', 3}, {"A..B..A", 'A', 2}};

    for (const auto& [story, heard, sources] : cases) {
        SCOPED_TRACE(story);
        Restart();
        BuildLevel();
        // The two dots added give the last cross-fade 1.2 s to finish, so that a single source is
        // left playing.
        for (const char step : story + "..")
            step == '.' ? Play(0.6f) : SoundManager::Instance->PlayMusic(themes.at(step));

        auto music = At("Musics")->GetOnEachChild<AudioSource>();
        EXPECT_EQ(music.Count(), sources);
        std::erase_if(music, [](AudioSource* source) { return !source->IsPlaying(); });
        ASSERT_EQ(music.Count(), 1);
        EXPECT_EQ(music[0]->clip, themes.at(heard));
        EXPECT_EQ(music[0]->volume, 1);
    }
}

TEST_F(SoundManagerTest, AStoredVolumeIsBroughtIntoRangeAndHeardFromTheStart) {
    const struct {
        // Decibels are 20 * log10(volume): 0.5 gives -6.02 and 0.25 gives -12.04. Zero has no
        // finite logarithm and is expected at -80. Out-of-range values are clamped, and NAN falls
        // back to defVolume.
        float stored, volume, decibels;
    } cases[] = {{0.5f, 0.5f, -6.02f}, {0, 0, -80}, {-3, 0, -80}, {7, 1, 0}, {NAN, 0.25f, -12.04f}};

    for (const auto& [stored, volume, decibels] : cases) {
        SCOPED_TRACE(stored);
        Restart();
        // Stored after Restart and before Build, so the manager finds it when it starts.
        Preferences::SetFloat("Music", stored);
        Build(R"(
Knob: {Slider: {}}
Sound:
  AudioMixer: {}
  SoundManager:
    audioMixer: .
    audioChanlArray: [{name: Music, defVolume: .25, volumeSlider: Knob}]
    clickACArray: Shared/click1
    showPuzzleAC: Shared/win
    hidePuzzleAC: Shared/win)");
        Frames();
        EXPECT_EQ(The<Slider>("Knob")->Value(), volume);
        EXPECT_NEAR(The<AudioMixer>("Sound")->GetFloat("Music"), decibels, 0.01);

        The<Slider>("Knob")->SetValue(0.1f);
        Lifecycle::BroadcastQuit();
        EXPECT_NEAR(The<AudioMixer>("Sound")->GetFloat("Music"), -20, 0.01);
        EXPECT_EQ(Preferences::GetFloat("Music"), 0.1f);
    }
}

TEST_F(SoundManagerTest, QuittingBeforeTheFirstFrameKeepsTheStoredVolume) {
    Preferences::SetFloat("Music", 0.3f);
    Node kept;
    BuildSceneFile("Shared/kept.yaml", kept);
    // No frame is played between waking the objects and quitting, so a volume not yet taken up
    // must not overwrite the stored one.
    Lifecycle::AdoptChildren(kept);
    Lifecycle::BroadcastQuit();
    EXPECT_EQ(Preferences::GetFloat("Music"), 0.3f);
    EXPECT_FALSE(GameManager::Instance);
}

}  // namespace
