#pragma once

#include "Scripts/Game.h"

/// A bonus in the dark: it can be taken only from close by, until a light box shines on it.
class BonusCaveInside final : public Bonus {
public:
    float interactableDistance = 0;
    bool isLight = false;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    Routine C_DistanceCheck();
};
