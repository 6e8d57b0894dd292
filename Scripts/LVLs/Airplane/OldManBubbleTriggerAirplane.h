#pragma once

#include "Scripts/Game.h"

/// The old man in his armchair. He gives hints in pictures, until his plant is robbed.
class OldManBubbleTriggerAirplane final : public ActionObjectBee {
public:
    Ref<Skeleton> bubbleSA;
    bool isQuarrel = false;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_Action();

    bool isTalking = false;
};
