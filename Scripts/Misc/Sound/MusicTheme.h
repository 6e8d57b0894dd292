#pragma once

#include "Scripts/Misc/Sound/SoundManager.h"

/// A scene's music. It plays on unbroken into the next scene that has the same.
class MusicTheme final : public Component {
public:
    AudioClip audioClip;

    void Describe(Fields& fields) override { FIELDS(audioClip); }
    void Start() override { SoundManager::Instance->PlayMusic(audioClip); }
};
