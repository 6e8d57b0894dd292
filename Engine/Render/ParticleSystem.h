#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

/// Emits short-lived sprites. Lengths are picture units with y up; a pair is a range to draw from.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) const override;

    /// Emits `burst` at once, then `rate` a second until `Stop`.
    void Play();
    /// The particles in the air live on.
    void Stop() { emitting = false; }
    bool IsPlaying() const { return emitting || !particles.empty(); }

private:
    struct Particle {
        Sprite sprite;
        double born;
        float life;
        Affine source;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float phase;
    };

    void Emit(double born);

    List<Sprite> sprites;
    bool playOnEnable = true;
    /// Begins as if it had been running for a lifetime.
    bool prewarm = false;
    /// Particles stay where they were emitted when the node moves on.
    bool trail = false;
    float rate = 0;
    int burst = 0;
    Vec2 area{0};
    Vec2 life{1};
    Vec2 speed{0};
    Vec2 direction{0, 360};
    Vec2 gravity{0};
    /// How far a particle meanders from its course.
    float wander = 0;
    Vec2 size{1};
    /// The factor that the size has reached at the end.
    float grow = 1;
    Vec2 spin{0};
    /// The shares of its life that a particle takes to fade in and out.
    Vec2 fade{0.15f, 0.4f};

    List<Particle> particles;
    RandomSource random;
    bool emitting = false;
    float owed = 0;
};
