#pragma once

#include "Scripts/Camera/CameraSmoothZoomZone.h"
#include "Scripts/LVLs/Mill/LeverageTriggerMill.h"

/// The stargazer's riddle: which row shows his three planets, from the sun outward? The prize is the winch's hook.
class SpacePuzzleMill final : public Component {
public:
    struct Answer {
        Ref<CanvasGroup> canvasGroup;
        /// The bubble, and the puff in which it is dealt anew.
        List<Ref<Skeleton>> sgArray;
        /// The chart, then its planets.
        List<Ref<Image>> imageArray;
        RoutineHandle scaleCoroutine;
    };

    Ref<Skeleton> questionerSA, questionBubbleSA;
    Ref<Node> questionUIT;
    /// Its first child is the outline, and its second the chart with all that is on it.
    Ref<Node> questionFigureGroupT;
    Ref<Node> linesT, planetsT, sunT, answersT;
    Ref<Interactable> closeButton;
    Ref<CameraSmoothZoomZone> zoomZone;
    float ZoomZoneOrthographicSize = 0;
    float ZoomZoneBottom = 0;
    AudioClip showAC;
    Ref<Node> triggerGO;
    Ref<LeverageTriggerMill> leverageTrigger;

    List<Answer> answerArray;
    int winIndex = 0;

    void Describe(Fields& fields) override;
    void Start() override;

    void Show();
    void Close() { StartRoutine(C_Close()); }
    void Hide() { StartRoutine(C_Hide()); }
    void GenPuzzle();

private:
    void OrbitGen();
    void SortByDepth();
    void PrepareShow();
    void AnswerButtonClick(int index);
    void AnswerButtonScale(int index, float endScale);
    void CloseButtonScale(float endScale);
    void GrouppChangeAlpha(float endAlpha, float secends);

    Routine C_Show();
    Routine C_ShowAnswer(int index);
    Routine C_Hide();
    Routine C_Close();
    Routine C_WrongAnswer();
    Routine Win();
    /// Draws an orbit in, at 0, or rubs it out, at 1.
    Routine C_ChangeAlpha(Ref<LineRenderer> line, float endAlpha, float secends);

    Ref<CanvasGroup> canvasGroup, questionUICG;
    Ref<Image> outlineImage;
    List<Ref<Image>> questionImageArray;
    List<Ref<LineRenderer>> lineMaterialArray;
    std::string mateerialAlphaName = "_Cutoff";
    Ref<Node> sunParentT;
    RoutineHandle closeButtonCoroutine;
    float ZoomZoneDefOrthographicSize = 0;
    float ZoomZoneDefBottom = 0;
};
