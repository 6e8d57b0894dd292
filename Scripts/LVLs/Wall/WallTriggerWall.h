#pragma once

#include "Scripts/Game.h"

/// The gate that nobody opens. At the first knock the bee flies up to look over the wall; then, and at every later
/// knock, the hero thinks of the well.
class WallTriggerWall final : public ActionObjectBee {
public:
    Ref<Node> targetT;
    Ref<Skeleton> wellBubbleSA;
    bool isFirst = true;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_FirstAction();
    Routine C_Action();
    Routine C_OffsetChange(float endX, float seconds);
    Routine C_OrthographicSizeChange(float endSize, float seconds);

    Ref<CameraMovement> cameraMovement;
};
