#pragma once

#include "Scripts/LVLs/CaveInside/Puzzle/Door/ScrewDoorPuzzleCaveInside.h"

/// A key from the tool box. Dropped near its own screw it stays there; anywhere else it goes home.
class KeyDoorPuzzleCaveInside final : public Component, public PointerHandler {
public:
    /// It is held by its handle, so its head rides this far from the pointer.
    static constexpr Vec2 kHeadOffset{0, 200};

    Ref<Image> topImage;
    Ref<Image> bottomImage;

    /// Empty for a decoy.
    Ref<ScrewDoorPuzzleCaveInside> screw;
    bool isWin = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void KeyPrepare(int groupSize, Sprite topSprte, Sprite bottomSprte, Ref<Node> screwT,
                    Ref<DoorPuzzleCaveInside> door);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Routine C_Move();
    Routine C_Return(Vec2 endPos);
    Routine C_Rotate(float endAngle);
    Routine C_Scale(float endScale);
    Routine C_MoveToScrew();

    Ref<DoorPuzzleCaveInside> doorPuzzle;
    int keyCount = 0;
    Ref<Node> parentRT;
    Vec2 defPos{0};
    float defAngle = 0;
    Vec2 targetAnchoredPosition{0};
    RoutineHandle following;
    RoutineHandle turning;
    RoutineHandle scaling;
};
