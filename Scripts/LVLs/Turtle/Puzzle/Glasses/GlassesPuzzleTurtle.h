#pragma once

#include "Scripts/LVLs/Turtle/TurtleTriggerTurtle.h"

/// The overlay on which interlocking rings of lenses are turned until each frame of the turtle's glasses holds its own.
class GlassesPuzzleTurtle final : public Component {
public:
    /// A ring: its cells in order, each with one lens for its child.
    struct Circle {
        List<Ref<Node>> cellTArray;
        void Describe(Fields& fields) { FIELDS(cellTArray); }
    };
    /// The rings that one button turns.
    struct Circles {
        List<Circle> circleArray;
        void Describe(Fields& fields) { FIELDS(circleArray); }
    };

    /// The glasses in the garden, with the dragonflies beneath them.
    Ref<Node> gameGlassesT;
    Ref<Node> gameTargetGlassesT;
    Ref<Skeleton> gameTurtleSA;
    Ref<TurtleTriggerTurtle> turtleTrigger;
    Ref<Node> turtleTriggerTargetPoint;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> puzzleTriggerGO;
    Ref<Node> buttonsT;
    List<Color> glassColorList;
    /// One of each for every shape.
    List<Sprite> glassSpriteList, frameSpriteList;
    List<Ref<Node>> glassPrefabList;
    List<Ref<Image>> glassImageList;
    /// One of each for every frame.
    List<Ref<Image>> frameImageList;
    List<Ref<SpriteRenderer>> frameSRList;
    List<Ref<Node>> winCellTList, winGlassTList;
    List<Circles> circlesArray;
    bool isWin = false;
    List<AudioClip> actionACArray;

    void Describe(Fields& fields) override;
    void Awake() override;

    void ActivePuzzle();
    void Closed();
    void ActionCircle(int circleIindex);

private:
    void PuzzlePrepare();
    void RemoveShape(int shape);
    void DealDecoys();
    void WinCheck();
    void Win();
    Routine C_ActionCircle(int circleIindex);
    Routine C_GlassMove(Ref<Node> glassT);
    Routine C_Win();
    Routine C_ShowHide(bool isShow);
    Routine C_Closed();

    Ref<Skeleton> dragonflyesSA;
    List<Ref<SpriteRenderer>> glassSRList;
};
