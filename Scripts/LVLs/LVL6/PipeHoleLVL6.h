#pragma once

#include "Scripts/Game.h"

/// The pipe that leads out of the yard. Its cap is too heavy for the hero.
class PipeHoleLVL6 final : public ActionObject {
public:
    Ref<Skeleton> pipeHoleSA, capSA;
    bool cap = true;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine Action();
    Routine LoadNextScene();
};
