#pragma once

#include "Scripts/LVLs/CaveInside/Puzzle/Door/DoorPuzzleCaveInside.h"

/// A screw of the door. Once all its keys sit on it, as its children, it is wound out by dragging around it.
class ScrewDoorPuzzleCaveInside final : public Component, public PointerHandler {
public:
    static constexpr float kFallSeconds = 1;

    /// Its twin on the door in the cave.
    Ref<Node> gameScrewGO;

    /// From its last key until it falls.
    bool isActive = false;
    int turnCount = 1;
    /// 1 is counter-clockwise, -1 clockwise.
    int direct = 1;
    /// The degrees turned so far, counter-clockwise.
    float angle = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void ScrewPrepare(int turns, int direction);
    bool IsHeld() const { return static_cast<bool>(turning); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void StopTurning();
    void Win();

    Routine C_Rotate();
    Routine C_Fall();

    Ref<DoorPuzzleCaveInside> doorPuzzleCaveInside;
    Ref<CanvasGroup> canvasGroup;
    Ref<AudioSource> screwAS;
    /// The pointer, in the world.
    Vec2 targetPos{0};
    RoutineHandle turning;
};
