/*
 * Reads a mono or stereo Ogg Vorbis file as 16-bit samples through vorbisfile. Open refuses what
 * it cannot play by returning null, and Read then fills buffers in sequence, starting over at the
 * end if asked to loop.
 */
#include "Engine/Audio/Decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <utility>

// make_unique zeroes the struct, so the destructor can clear it even when opening failed.
Decoder::Decoder() : file(std::make_unique<OggVorbis_File>()) {}

Decoder::~Decoder() {
    ov_clear(file.get());
}

std::unique_ptr<Decoder> Decoder::Open(const std::filesystem::path& path) {
    std::unique_ptr<Decoder> decoder(new Decoder);
    if (ov_fopen(path.c_str(), decoder->file.get()) != 0) return nullptr;
    const vorbis_info& info = *ov_info(decoder->file.get(), 0);
    decoder->channels = info.channels;
    decoder->rate = static_cast<int>(info.rate);
    // Chained streams are refused because rate and channels, read once here, could change between
    // them. An unknown length comes back negative.
    if (info.channels > 2 || ov_streams(decoder->file.get()) != 1 || decoder->Seconds() <= 0) return nullptr;
    return decoder;
}

float Decoder::Seconds() const {
    return static_cast<float>(ov_time_total(file.get(), -1));
}

size_t Decoder::Read(std::span<int16_t> samples, bool loop) {
    constexpr bool kBigEndian = std::endian::native == std::endian::big;
    constexpr bool kSigned = true;

    size_t count = 0;
    // Two ends with no data between them stop the loop, which would otherwise rewind forever.
    bool justRewound = false;
    while (count < samples.size()) {
        const std::span<int16_t> room = samples.subspan(count);
        // One call may return far less than the room offered, so it is repeated. A hole in the
        // data is skipped by trying again.
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(room.data()),
                                   static_cast<int>(room.size_bytes()), kBigEndian, sizeof(int16_t), kSigned, nullptr);
        if (bytes > 0) {
            count += bytes / sizeof(int16_t);
            justRewound = false;
        } else if (bytes != OV_HOLE && (!loop || std::exchange(justRewound, true) || ov_pcm_seek(file.get(), 0) != 0)) {
            break;
        }
    }
    // Counts single samples, not stereo pairs; fewer than asked for means the end or an error.
    return count;
}
