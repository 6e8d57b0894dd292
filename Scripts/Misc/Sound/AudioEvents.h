#pragma once

#include "Engine/Engine.h"

/// Gives sounds to the animation events of the skeleton on its node.
class AudioEvents final : public Component {
public:
    struct AudioEvent {
        std::string eventName;
        /// Where this one is heard from, if not from where the others are.
        Ref<Node> soundPointGO;
        /// Varies its pitch and its volume.
        bool randomAFX = false;
        List<AudioClip> audioClips;
        Ref<AudioSource> audioSource;

        void Describe(Fields& fields) { FIELDS(eventName, audioClips, Optional(soundPointGO), randomAFX); }
    };

    /// Where they are heard from, if not from its own node.
    Ref<Node> soundPointGO;
    List<AudioEvent> audioEvents;

    void Describe(Fields& fields) override;
    void Start() override;

    /// Only the first call counts.
    void Prepare();

private:
    void HandleEvent(const TrackEntry& trackEntry, const std::string& eventName);

    bool isPrepared = false;
};
