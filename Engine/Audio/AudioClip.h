#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Data.h"
#include "Engine/Core/List.h"

class FieldContext;

/// A sound file as a field's value; may be empty. It holds no samples: they are decoded while it plays.
class AudioClip {
public:
    /// By full name, "Shared/click1"; throws `ContentError` when it is missing or broken.
    static AudioClip Load(const std::string& name);
    static List<AudioClip> Match(const Data& reference, const FieldContext& context);

    explicit operator bool() const { return sound; }
    bool operator==(const AudioClip&) const = default;

    /// In seconds; 0 when empty.
    float Length() const { return sound ? sound->seconds : 0; }
    std::filesystem::path File() const { return sound ? sound->file : ""; }

private:
    struct Sound {
        std::filesystem::path file;
        float seconds;
    };

    static List<AudioClip> Find(const Data& reference);

    const Sound* sound = nullptr;
};
