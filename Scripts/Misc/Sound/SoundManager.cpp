/*
 * Owns the game's shared audio: one source for flat effects, a growing pool of looping sources for
 * music, and positional sources added to other nodes on request. Awake builds the sources and
 * mixer groups, so that the Start of other components can already use them. Start then restores
 * the volumes and subscribes to scene and interface events, and OnQuit stores the volumes.
 */
#include "Scripts/Misc/Sound/SoundManager.h"

#include "Scripts/GameManager/UIEventManager.h"
#include "Scripts/Misc/Sound/AudioEvents.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(SoundManager);

namespace {

constexpr int kMusicGroup = 1;
constexpr int kEffectsGroup = 2;
constexpr float kCrossFadeSeconds = 1;
constexpr Vec2 kClickPitch{0.6f, 1};
constexpr float kFullDistance = 10;
constexpr float kSilentDistance = 30;

}  // namespace

void SoundManager::Describe(Fields& fields) {
    FIELDS(audioMixer, audioChanlArray, clickACArray, showPuzzleAC, hidePuzzleAC);
}

void SoundManager::Awake() {
    // Must come first: the sources made below take their group from this list, by index.
    audioMixerGroup = audioMixer->FindMatchingGroups("Master");
    soundAudioSource = node->Add<AudioSource>();
    soundAudioSource->group = audioMixerGroup[kEffectsGroup];
    musicT = Node::Create("Musics", node);
    CreateMusicAudioSource();
    CreateMusicAudioSource();
}

void SoundManager::Start() {
    for (AudioChannel& channel : audioChanlArray) PrepareChannel(channel);
    isPrepared = true;
    AudioEventsPrearer();

    Scenes::onSceneLoaded.Add(this, &SoundManager::OnSceneLoaded);
    UIEventManager::OnTriggerClick.Add(this, &SoundManager::TriggerClick);
    UIEventManager::OnShowPuzzle.Add(this, [this] { PlaySound(showPuzzleAC); });
    UIEventManager::OnHidePuzzle.Add(this, [this] { PlaySound(hidePuzzleAC); });
}

void SoundManager::OnQuit() {
    // A manager that never started has not read the stored volumes, and must not write over them.
    if (!isPrepared) return;
    Scenes::onSceneLoaded.Remove(this);
    for (const AudioChannel& channel : audioChanlArray) Preferences::SetFloat(channel.name, channel.volume);
}

void SoundManager::PrepareChannel(AudioChannel& channel) {
    // Holds the channel by reference for as long as the slider lives, so audioChanlArray must not
    // be resized after Start.
    const auto apply = [this, &channel](float volume) {
        channel.volume = volume;
        SetVolume(channel.name, volume);
    };
    // A slider that already stands at the stored volume would raise nothing.
    apply(Clamp01(Preferences::GetFloat(channel.name, channel.defVolume)));
    channel.volumeSlider->onValueChanged.Add(this, apply);
    channel.volumeSlider->SetValue(channel.volume);
}

void SoundManager::SetVolume(const std::string& audioMixerName, float volume) {
    // Turns a linear volume into decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    // Zero has no logarithm, hence the fixed floor.
    audioMixer->SetFloat(audioMixerName, volume > 0 ? 20 * std::log10(volume) : AudioMixer::kSilentDecibels);
}

void SoundManager::PlaySound(AudioClip clip, float volume, float pitch, float panStereo) {
    soundAudioSource->volume = volume;
    soundAudioSource->pitch = pitch;
    soundAudioSource->panStereo = panStereo;
    soundAudioSource->PlayOneShot(clip);
}

void SoundManager::TriggerClick() {
    const AudioClip click = Random::Pick(clickACArray);
    PlaySound(click, 1, Random::Range(kClickPitch));
}

// Cross-fades to the clip: sources playing something else fade out while an idle one fades in over
// the same second. If the clip is already playing, it returns and the music runs on.
void SoundManager::PlayMusic(AudioClip audioClip) {
    Ref<AudioSource> idle;
    for (const Ref<AudioSource>& source : musicAudioSourceList) {
        if (!source->IsPlaying()) {
            if (!idle) idle = source;
        } else if (source->clip == audioClip) {
            return;
        } else {
            StartRoutine(C_FadeMusic(source, 0));
        }
    }

    // Two sources cover a plain change of theme. If a third theme comes while both are still
    // sounding, the pool grows by one.
    if (!idle) idle = CreateMusicAudioSource();
    idle->volume = 0;
    idle->clip = audioClip;
    idle->Play();
    StartRoutine(C_FadeMusic(idle, 1));
}

Routine SoundManager::C_FadeMusic(Ref<AudioSource> audioSource, float endVolume) {
    co_await C_VolumeChange(audioSource, endVolume, kCrossFadeSeconds);
    // Only a fade to silence goes on to stop the source, which makes it idle for PlayMusic to use
    // again.
    if (endVolume != 0) co_return;
    audioSource->Stop();
    audioSource->clip = {};
}

Ref<AudioSource> SoundManager::CreateMusicAudioSource() {
    const auto source = Node::Create(Concat("MusicObject ", musicAudioSourceList.Count()), musicT)->Add<AudioSource>();
    // Looping keeps IsPlaying true until the source is stopped, so a theme in use isn't taken for
    // idle.
    source->loop = true;
    source->group = audioMixerGroup[kMusicGroup];
    return musicAudioSourceList.emplace_back(source);
}

Ref<AudioSource> SoundManager::CreateSoundAudioSource(Node* soundGO) {
    const auto source = soundGO->Add<AudioSource>();
    source->group = audioMixerGroup[kEffectsGroup];
    source->spatialBlend = 1;
    source->minDistance = kFullDistance;
    source->maxDistance = kSilentDistance;
    return source;
}

// Reuses a source that the node already has, with its own settings, so callers naming the same
// node share one.
Ref<AudioSource> SoundManager::SourceOn(Node* soundGO) {
    const auto own = soundGO->Get<AudioSource>();
    return own ? own : CreateSoundAudioSource(soundGO);
}

// Runs at Start and after each scene load. Components met before are found again, but their
// Prepare ignores repeats.
void SoundManager::AudioEventsPrearer() {
    for (AudioEvents* events : Scenes::FindAll<AudioEvents>()) events->Prepare();
}

void SoundManager::OnSceneLoaded(const SceneInfo&) {
    AudioEventsPrearer();
}
