#pragma once

#include "Scripts/Game.h"

/// A token on the pinball's board. It knocks on the barriers, which it knows by name.
class TokenPinballPuzzleCaveInsideCity final : public Component {
public:
    Ref<Rigidbody> rb;
    AudioClip collisionAC;
    Ref<SoundManager> soundManager;

    void Describe(Fields& fields) override { FIELDS(rb, collisionAC); }
    void OnCollisionEnter(const Collision& collision) override;
};
