#include "Engine/Audio/AudioClip.h"

#include <map>

#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Content.h"

AudioClip AudioClip::Load(const std::string& name) {
    return Find({.kind = Data::Kind::Scalar, .scalar = name, .file = name})[0];
}

List<AudioClip> AudioClip::Match(const Data& reference, const FieldContext&) {
    return Find(reference);
}

List<AudioClip> AudioClip::Find(const Data& reference) {
    static std::map<std::filesystem::path, Sound> known;
    const auto fileOf = [](const AssetName& name) { return name.File("Sounds", ".ogg"); };

    const AssetName pattern = AssetName::From(reference);
    List<AudioClip> clips;
    for (const AssetName& name : Content::Match(pattern, "Sounds", ".ogg")) {
        const std::filesystem::path file = Content::Root() / fileOf(name);
        if (!known.contains(file)) {
            const auto decoder = Decoder::Open(file);
            if (!decoder) reference.Fail(fileOf(name) + " is not a mono or stereo Ogg Vorbis sound");
            known[file] = {file, decoder->Seconds()};
        }
        clips.emplace_back().sound = &known[file];
    }
    if (clips.empty()) reference.Fail("there is no " + fileOf(pattern));
    return clips;
}
