#pragma once

#include "Scripts/Game.h"

/// The cave's mouth. Quorin will not go in without a light.
class ExitTriggerCave final : public ActionObjectBee {
public:
    bool isAvailable = false;
    Ref<Skeleton> bubbleSA;
    Ref<SpriteRenderer> caveSR;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine C_Exit();
};
