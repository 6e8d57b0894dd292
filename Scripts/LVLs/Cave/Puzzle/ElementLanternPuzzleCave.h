#pragma once

#include "Scripts/Game.h"

class LanternPuzzleCave;

/// A piece of the lantern, dragged onto the stack or laid aside on the bench.
class ElementLanternPuzzleCave final : public Selectable {
public:
    /// Its place in the stack, from the bottom.
    int elementindex = 0;
    bool isBroken = false;
    /// Its slot, which a spare takes over from the piece that it is copied from.
    Vec2 defLocalPos{0};

    void Describe(Fields& fields) override;
    void Start() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsHeld() const { return isHeld; }
    bool IsMoving() const { return static_cast<bool>(moveCoroutine); }

private:
    bool CanBeTaken() const;
    Vec2 RestingPlace(Vec2 dropped) const;

    Routine C_MoveTowards(Vec2 endPos);
    Routine C_Scale(float endScale) { return C_ScaleChange(node, endScale, 0.2f); }

    Ref<LanternPuzzleCave> lanternPuzzle;
    Vec2 offsetPos{0};
    bool isHeld = false;
    RoutineHandle scaleCoroutine, moveCoroutine;
};
