#pragma once

#include "Engine/Engine.h"

/// A place that makes one of its sounds every few seconds.
class SoundPoint : public Component {
public:
    List<AudioClip> audioClipArray;
    /// Until the next shot; drawn anew after each.
    float timeBetweenShots = 5;
    float minTimeBetweenShots = 5;
    float maxTimeBetweenShots = 9;
    float minVolume = 0.6f;
    float maxVolume = 0.9f;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Seldom the same twice running.
    AudioClip RandomClip();

protected:
    virtual void Shoot();

    Ref<AudioSource> audioSource;

private:
    AudioClip lastClip;
    float timer = 0;
};
