/*
 * Opens an OpenAL output and feeds decoded voices to it. Play puts a voice in a locked waiting
 * list, from which Feed turns it into a Stream and keeps it until it has no more to give. For a
 * device, a thread of its own feeds every 10 milliseconds or when a voice arrives. For loopback
 * there is no thread, and Listen feeds and renders on the caller's.
 */
#include "Engine/Audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/Audio/Stream.h"
#include "Engine/Core/Log.h"

namespace Audio {
namespace {

constexpr std::chrono::milliseconds kFeedInterval{10};
// 44100 * 10 / 1000 = 441 frames.
constexpr size_t kLoopbackFramesPerFeed = kLoopbackRate * kFeedInterval.count() / 1000;

/// Mutes the error stream while it lives. Sound drivers print a page of complaints for each device that is absent.
class Hush {
public:
    // Descriptor 2 belongs to the whole process, so other threads are muted too until the
    // destructor puts the saved one back.
    Hush() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the same descriptor twice.
    Hush(const Hush&) = delete;

private:
    int saved;
};

/// An open output and the streams that play on it.
class Speakers {
public:
    /// Null when there is no such output.
    static std::unique_ptr<Speakers> Open(Output output) {
        const Hush hush;
        const bool loopback = output == Output::Loopback;
        ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device) return nullptr;

        std::vector<ALCint> settings{ALC_HRTF_SOFT, ALC_FALSE};
        if (loopback) {
            settings.insert(settings.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        // OpenAL reads the settings up to a zero.
        settings.push_back(0);
        ALCcontext* context = alcCreateContext(device, settings.data());
        if (context) return std::make_unique<Speakers>(device, context, loopback);
        // No Speakers took the device over, so it is closed here.
        alcCloseDevice(device);
        return nullptr;
    }

    Speakers(ALCdevice* device, ALCcontext* context, bool loopback) : device(device), context(context) {
        alcMakeContextCurrent(context);
        // AudioSource works out distance itself, as gain and pan.
        alDistanceModel(AL_NONE);
        if (!loopback) feeder = std::jthread([this](std::stop_token stop) { FeedUntil(stop); });
    }

    // The order matters: assigning an empty thread stops and joins the feeder, then the streams go
    // while their context is still current, then the context, and last the device.
    ~Speakers() {
        feeder = {};
        streams.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Play(std::shared_ptr<Voice> voice) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(voice));
        arrival.notify_one();
    }

    void Render(std::span<Vec2> mix) {
        // A device output is fed by its thread, so the mix is left as it came.
        if (feeder.joinable()) return;
        for (size_t done = 0; done < mix.size(); done += kLoopbackFramesPerFeed) {
            Feed();
            // Feeding before each piece keeps the streams supplied: 1000 frames are rendered as
            // 441, 441 and 118.
            alcRenderSamplesSOFT(device, &mix[done],
                                 static_cast<int>(std::min(kLoopbackFramesPerFeed, mix.size() - done)));
        }
    }

private:
    void FeedUntil(std::stop_token stop) {
        while (!stop.stop_requested()) {
            Feed();
            std::unique_lock lock(mutex);
            // Gives up the lock while it waits, and also wakes when a stop is requested, so
            // shutting down need not sit out the interval.
            arrival.wait_for(lock, stop, kFeedInterval, [this] { return !waiting.empty(); });
        }
    }

    void Feed() {
        std::unique_lock lock(mutex);
        // Takes the list under the lock but decodes without it, so that Play never waits for
        // decoding.
        const auto arrived = std::exchange(waiting, {});
        lock.unlock();
        for (const auto& voice : arrived) streams.emplace_back(voice);
        streams.remove_if([](Stream& stream) { return !stream.Feed(); });
    }

    ALCdevice* device;
    ALCcontext* context;
    std::list<Stream> streams;  // only the feeding thread touches them

    std::mutex mutex;
    std::condition_variable_any arrival;
    std::vector<std::shared_ptr<Voice>> waiting;
    std::jthread feeder;
};

std::unique_ptr<Speakers> speakers;

}  // namespace

void Startup(Output output) {
    // The old output is closed before the new one is opened.
    Shutdown();
    if (output == Output::None) return;
    speakers = Speakers::Open(output);
    if (!speakers) Log::Warning("There is no sound device, so the game will be silent.");
}

void Shutdown() {
    speakers.reset();
}

bool IsAudible() {
    return speakers != nullptr;
}

void Play(std::shared_ptr<Voice> voice) {
    if (speakers) speakers->Play(std::move(voice));
}

std::vector<Vec2> Listen(float seconds) {
    // Stays silent when there is no output. Half a second gives 22050 frames.
    std::vector<Vec2> mix(static_cast<size_t>(seconds * kLoopbackRate), Vec2(0));
    if (speakers) speakers->Render(mix);
    return mix;
}

}  // namespace Audio
