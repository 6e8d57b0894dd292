#include "Engine/Audio/Stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "Engine/Core/Math.h"

namespace {

constexpr int kBufferFrames = 4096;
/// A stopped voice is turned down first and dropped this much later, or it would end with a click.
constexpr int kFeedsToFadeOut = 4;
constexpr float kSpeakerAngle = Radians(30);

}  // namespace

Stream::Stream(std::shared_ptr<Voice> played) : voice(std::move(played)), decoder(Decoder::Open(voice->file)) {
    alGenSources(1, &source);
    if (source) alGenBuffers(kBufferCount, buffers.data());
}

Stream::~Stream() {
    if (!source) return;
    alDeleteSources(1, &source);
    alDeleteBuffers(kBufferCount, buffers.data());
}

bool Stream::Feed() {
    if (!source || !decoder || (voice->stopped && ++feedsSinceStop > kFeedsToFadeOut)) return false;
    Steer();

    // Asked first: a source that runs dry during the refill would otherwise play its spent buffers again.
    const bool sounding = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    decltype(buffers) spent;
    alSourceUnqueueBuffers(source, Ask(AL_BUFFERS_PROCESSED), spent.data());
    while (Ask(AL_BUFFERS_QUEUED) < kBufferCount && QueueMore()) {
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;

    const bool held = voice->pitch <= 0;
    if (sounding && held) alSourcePause(source);
    if (!sounding && !held) alSourcePlay(source);
    return true;
}

void Stream::Steer() const {
    const float pan = voice->pan;
    alSourcef(source, AL_GAIN, voice->stopped ? 0 : voice->gain.load());
    if (const float pitch = voice->pitch; pitch > 0) alSourcef(source, AL_PITCH, pitch);
    if (decoder->Channels() == 1) {
        alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    } else {
        // The far channel moves over to the near one. These angles run counter-clockwise.
        const float angles[] = {kSpeakerAngle * (1 - 2 * Clamp01(pan)), kSpeakerAngle * (2 * Clamp01(-pan) - 1)};
        alSourcefv(source, AL_STEREO_ANGLES, angles);
    }
}

bool Stream::QueueMore() {
    std::array<int16_t, 2 * kBufferFrames> samples;
    const size_t count = decoder->Read(std::span(samples).first(kBufferFrames * decoder->Channels()), voice->loop);
    if (count == 0) return false;
    const unsigned buffer = buffers[nextBuffer];
    nextBuffer = (nextBuffer + 1) % kBufferCount;
    alBufferData(buffer, decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<int>(count * sizeof(int16_t)), decoder->Rate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

int Stream::Ask(int property) const {
    int value = 0;
    alGetSourcei(source, property, &value);
    return value;
}
