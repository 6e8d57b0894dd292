#pragma once

#include "Scripts/ActionObject/ActionObjectBee.h"

/// The way out of a scene: the hero walks off, and the next scene loads.
class ExitTrigger : public ActionObjectBee {
public:
    Vec2 targetPos{0};

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
};
