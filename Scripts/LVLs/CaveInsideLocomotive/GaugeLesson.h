#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

class Journey;

/// A hand over a gauge that shows its gesture when the gauge wants it: once it first runs down before the player has
/// worked it, and again whenever it runs low and is left alone. Working the gauge sends the hand away.
class GaugeLesson final : public Component {
public:
    Ref<Gauge> gauge;
    /// At or below it, an untried gauge is shown.
    float needValue = 0.6f;
    /// At or below it, a gauge that the player has worked before is shown again.
    float lowValue = 0.3f;
    /// How long the hand keeps away after the gauge was last worked.
    float restSeconds = 2;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    bool IsShown() const { return isShown; }

private:
    bool IsWanted() const;

    Ref<Skeleton> handSA;
    Ref<Journey> journey;
    float lastValue = 1;
    float restTime = 0;
    bool isTried = false;
    bool isShown = false;
};
