#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

/// A needle that sinks steadily, and a button whose every tap lifts it.
class PowerGauge : public Gauge {
public:
    Ref<Node> indicatorT;
    Ref<ParticleSystem> ps;

    void Describe(Fields& fields) override;
    void Start() override;
    Routine C_Puzzle() override;

    /// It may lift `value` above 1 until the gauge's next frame.
    virtual void AddEnergy();
};

/// The locomotive's power gauge, whose button can be heard.
class PowerPuzzleCaveInsideLocomotive final : public PowerGauge {
public:
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override;
    void AddEnergy() override;
};
