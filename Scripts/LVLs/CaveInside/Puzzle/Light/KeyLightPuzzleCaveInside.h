#pragma once

#include "Scripts/LVLs/CaveInside/BonusCaveInside.h"

/// The handle on a light box's dial. It is dragged from point to point, a line at a time, and the box in the cave
/// mirrors each line. Tracing the board's pattern lights a part of the cave.
class KeyLightPuzzleCaveInside final : public Component, public PointerHandler {
public:
    Ref<Button> closeButton;
    Color defColor;
    Color winColor;
    Color wrongColor;
    /// The dial's points, and the parent of the line that the others are copied from.
    Ref<Node> pointsT;
    Ref<Node> linesT;
    /// The same on the box in the cave.
    Ref<Node> gamePointsT;
    Ref<Node> gameLinesT;
    Ref<Node> triggerGO;
    Ref<Light2D> light;
    List<Ref<Node>> activationGOList;
    List<Ref<Node>> deactivationGOList;
    List<Ref<Skeleton>> activationSAList;
    AudioClip lineAC;
    AudioClip winAC;
    AudioClip wrongAC;
    Ref<BonusCaveInside> bonus;

    Ref<Node> puzzleGO;
    Ref<CanvasGroup> canvasGroup;
    List<int> winPontIndexList;
    /// The points reached so far, beginning with the pattern's first.
    List<int> actvePointList;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    void PuzzlePrepare(const List<int>& pointIndexList);
    void ActivePuzzle();
    void Close();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// A line of the dial with its mirror.
    struct Segment {
        Ref<LineRenderer> line;
        Ref<LineRenderer> gameLine;

        void SetActive(bool on) const;
    };

    Vec2 GamePoint(const Segment& segment, int point) const;
    void Reach(int point);
    /// The point that a drop here would take, as the drop chooses it; -1 for none.
    int SnapPoint() const;
    void CheckWin();
    void SetLineColor(Color color);
    void VolumeChange(float endVolume);

    Routine C_Show();
    Routine C_Hide(float delay);
    Routine C_Close();
    Routine C_AlphaChange(float endAlpha);
    Routine C_LineColor(Color endColor);
    Routine C_ResetLine();
    Routine C_ResetLineAnim(int index);
    Routine C_ResetPuzzle();
    Routine C_Win();

    List<Ref<Node>> pointsTList;
    List<Ref<Node>> gamePointsTList;
    List<Segment> segments;
    /// The segment being drawn, and so the number that are done.
    int lineIndex = 0;
    bool isDragging = false;
    Vec2 offsetPos{0};
    Ref<Player> player;
    List<std::string> defIdleAnimNameList;
    List<std::string> defMoveAnimNameList;
    Ref<AudioSource> audioSource;
    RoutineHandle volumeChangeCoroutine;
};
