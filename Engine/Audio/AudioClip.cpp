/*
 * Finds sound files by name or pattern and checks each one the first time it is met. What is
 * learned, path and length, is kept in one table, and clips are pointers into it.
 */
#include "Engine/Audio/AudioClip.h"

#include <fstream>
#include <map>

#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Content.h"

namespace {

/// Whether the file's last Ogg page says that it is the last. The decoder takes a cut-off sound for a shorter one.
bool HasItsEnd(const std::filesystem::path& file) {
    // More than an Ogg page can hold, so the tail includes the start of the last page. A smaller
    // file is read whole.
    constexpr std::streamoff kLargestPage = 1 << 16;
    constexpr size_t kFlagsOffset = 5;
    constexpr char kLastPageFlag = 4;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size. A failed open gives
    // -1, hence an empty tail and the answer false.
    std::string tail(std::clamp<std::streamoff>(stream.tellg(), 0, kLargestPage), '\0');
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    const size_t page = tail.rfind("OggS");
    return page != tail.npos && page + kFlagsOffset < tail.size() && (tail[page + kFlagsOffset] & kLastPageFlag);
}

}  // namespace

AudioClip AudioClip::Load(const std::string& name) {
    // Find fails rather than return an empty list, so there is a first clip.
    return Find({.kind = Data::Kind::Scalar, .scalar = name, .file = name})[0];
}

List<AudioClip> AudioClip::Match(const Data& reference, const FieldContext&) {
    return Find(reference);
}

List<AudioClip> AudioClip::Find(const Data& reference) {
    // Nodes of a map do not move when others are added, so the pointers held by clips stay valid.
    // Clips of the same file compare equal because they share an entry.
    static std::map<std::filesystem::path, Sound> known;
    const auto fileOf = [](const AssetName& name) { return name.File("Sounds", ".ogg"); };

    const AssetName pattern = AssetName::From(reference);
    List<AudioClip> clips;
    for (const AssetName& name : Content::Match(pattern, "Sounds", ".ogg")) {
        const std::filesystem::path file = Content::Root() / fileOf(name);
        if (!known.contains(file)) {
            const auto decoder = Decoder::Open(file);
            if (!decoder) reference.Fail(fileOf(name) + " is not a mono or stereo Ogg Vorbis sound");
            if (!HasItsEnd(file)) reference.Fail(fileOf(name) + " is cut off");
            // Recorded only after both checks, so that a broken file is reported again the next
            // time.
            known[file] = {file, decoder->Seconds()};
        }
        clips.emplace_back().sound = &known[file];
    }
    if (clips.empty()) reference.Fail("there is no " + fileOf(pattern));
    return clips;
}
