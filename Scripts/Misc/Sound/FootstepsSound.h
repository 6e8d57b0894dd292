#pragma once

#include "Engine/Engine.h"

/// Sounds the hero's steps, on the ground of the walk band that it entered last. It is a child of the hero.
class FootstepsSound final : public Component {
public:
    enum class Surface { grass, wood, concrete, metal };

    Surface surface = Surface::grass;
    List<AudioClip> grassACList, woodACList, concreteACList, metalACList;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    /// Hears the skeleton's "SoundHeroWalk" events.
    void SubscribeToEvent(Ref<Skeleton> sa);
    void UnSubscribeToEvent(Ref<Skeleton> sa);

private:
    void HandleEvent(const TrackEntry& trackEntry, const std::string& eventName);

    Ref<AudioSource> audioSource;
};
ENUM_NAMES(FootstepsSound::Surface, grass, wood, concrete, metal)
