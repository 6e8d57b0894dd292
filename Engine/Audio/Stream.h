#pragma once

#include <array>

#include "Engine/Audio/Decoder.h"
#include "Engine/Audio/Voice.h"

/// Feeds one voice to the sound library, a few buffers ahead of what is heard.
class Stream {
public:
    explicit Stream(std::shared_ptr<Voice> voice);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Follows the voice and tops up the buffers. False once there is nothing more to hear.
    bool Feed();

private:
    static constexpr int kBufferCount = 4;

    void Steer() const;
    bool QueueMore();
    int Ask(int property) const;

    std::shared_ptr<Voice> voice;
    std::unique_ptr<Decoder> decoder;
    unsigned source = 0;
    std::array<unsigned, kBufferCount> buffers{};
    int nextBuffer = 0;
    int feedsSinceStop = 0;
};
