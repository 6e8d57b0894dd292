#pragma once

#include "Scripts/Camera/CameraSmoothZoomZone.h"
#include "Scripts/LVLs/Mill/LeverageTriggerMill.h"
#include "Scripts/Misc/BubbleQuiz.h"

/// The stargazer's riddle: which row shows his three planets, from the sun outward? The prize is the winch's hook.
class SpacePuzzleMill final : public BubbleQuiz {
public:
    Ref<Skeleton> questionerSA;
    Ref<Node> linesT, planetsT, sunT;
    /// One pattern a planet, at least three; which planet wears which is drawn with each riddle.
    List<Sprite> planetSpriteArray;
    Ref<CameraSmoothZoomZone> zoomZone;
    float ZoomZoneOrthographicSize = 0;
    float ZoomZoneBottom = 0;
    Ref<Node> triggerGO;
    Ref<LeverageTriggerMill> leverageTrigger;

    void Describe(Fields& fields) override;
    void Start() override;

    void GenPuzzle() override;

private:
    void OrbitGen();
    void SortByDepth();
    void PrepareShow() override;
    void GrouppChangeAlpha(float endAlpha, float secends) override;

    Routine C_Show() override;
    Routine C_Hide() override;
    Routine C_Refuse() override;
    Routine Win() override;
    /// Draws an orbit in, at 0, or rubs it out, at 1.
    Routine C_ChangeAlpha(Ref<LineRenderer> line, float endAlpha, float secends);

    List<Ref<LineRenderer>> lineMaterialArray;
    std::string mateerialAlphaName = "_Cutoff";
    Ref<Node> sunParentT;
    float ZoomZoneDefOrthographicSize = 0;
    float ZoomZoneDefBottom = 0;
};
