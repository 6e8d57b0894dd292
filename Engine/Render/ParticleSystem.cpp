/*
 * Emits particles with random starting values and works out where each one is from its age when
 * drawn. `Play` emits the burst and any prewarmed particles, `Update` removes the expired and
 * emits at the steady rate, and `Draw` changes nothing. Stopping ends emission but not removal, so
 * the air clears by itself; disabling empties it at once.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Painter.h"

COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(sprites, playOnEnable, prewarm, trail, rate, burst, area, life, speed, direction, gravity, wander, size,
           grow, spin, fade);
}

// Its numbers are its own, so that tuning a puff of smoke does not reshuffle a puzzle.
void ParticleSystem::OnEnable() {
    random = RandomSource(std::hash<std::string>()(node->Path()) + node->SiblingIndex() + Time::Frame());
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles.clear();
}

void ParticleSystem::Play() {
    if (!ActiveAndEnabled()) return;
    for (int i = 0; i < burst; ++i) Emit(Time::Now());
    // Spreads birth times over the longest life, so that the first frame looks settled. A rate of
    // 10 and lives of 1 to 2 give 20 particles; those already past their own life go at the next
    // `Update`. A system that is already emitting gets no second helping.
    if (prewarm && !emitting) {
        for (int i = 0; i < static_cast<int>(rate * life.y); ++i) Emit(Time::Now() - random.Range(0.0f, life.y));
    }
    // `Update` divides by `rate`, so a system that has just a burst must not count as emitting.
    emitting = rate > 0;
}

void ParticleSystem::Update() {
    std::erase_if(particles, [](const Particle& particle) { return Time::Now() >= particle.born + particle.life; });
    if (!emitting) return;
    // Births are dated back to when they fell due, so a slow frame doesn't bunch them. At a rate
    // of 10, a frame of 0.25 seconds from nothing owed emits particles 0.15 and 0.05 seconds old
    // and carries 0.5 over.
    for (owed += rate * Time::Delta(); owed >= 1; owed -= 1) Emit(Time::Now() - (owed - 1) / rate);
}

void ParticleSystem::Emit(double born) {
    if (sprites.empty()) return;
    const Vec2 offset = area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec2 heading = Heading(random.Range(direction));
    particles.push_back({.sprite = sprites[random.Range(0, sprites.Count())],
                         .born = born,
                         .life = random.Range(life),
                         .source = node->LocalToWorld(),
                         .position = offset,
                         .velocity = heading * random.Range(speed),
                         .size = random.Range(size),
                         .angle = spin == Vec2(0) ? 0 : random.Range(0.0f, 360.0f),
                         .spin = random.Range(spin),
                         .phase = random.Range(0.0f, 2 * kPi)});
}

// A particle's whole flight follows from its age, so undrawn frames cost next to nothing.
void ParticleSystem::Draw(Painter& painter) const {
    const float unit = PictureUnit();
    for (const Particle& particle : particles) {
        const float age = static_cast<float>(Time::Now() - particle.born);
        const float t = InverseLerp(0, particle.life, age);
        // The lower of the two fades wins where they overlap, and a fade of 0 skips its division.
        // With the default fades, t = 0.8 gives 0.2 / 0.4, or half alpha.
        const float alpha = std::min(t < fade.x ? t / fade.x : 1, 1 - t < fade.y ? (1 - t) / fade.y : 1);
        // Subtracting the sines at age 0 makes the meander start from nothing, so a particle sets
        // out from where it was emitted.
        const Vec2 meander(std::sin(age * 1.1f + particle.phase) - std::sin(particle.phase),
                           std::sin(age * 0.7f + 2 * particle.phase) - std::sin(2 * particle.phase));
        const Vec2 position = particle.position + (particle.velocity + gravity * age / 2.0f) * age + meander * wander;
        const Affine local = Affine::Of(position * unit, particle.angle + particle.spin * age,
                                        Vec2(particle.size * Lerp(1.0f, grow, t)));
        const Affine& toWorld = trail ? particle.source : node->LocalToWorld();
        painter.Draw(*particle.sprite, toWorld * local * particle.sprite->ToLocal(unit), Color::White(alpha));
    }
}
