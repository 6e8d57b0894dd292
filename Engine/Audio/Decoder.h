#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

/// Reads an Ogg Vorbis file of one or two channels as interleaved 16-bit samples.
class Decoder {
public:
    /// Null when the file is no such thing.
    static std::unique_ptr<Decoder> Open(const std::filesystem::path& path);
    ~Decoder();

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Seconds() const;

    /// How many samples it has written: fewer than there is room for only at the end of a sound that does not loop.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    Decoder();

    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
    int rate = 0;
};
