#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/PowerGauge.h"

/// The boat's power gauge: a tap is also a stroke of Quorin's paddle.
class PowerPuzzleBoat final : public PowerGauge {
public:
    Ref<Skeleton> quorinSA;

    void Describe(Fields& fields) override;
    void AddEnergy() override;

private:
    Routine C_Animation();

    RoutineHandle stroke;
};
