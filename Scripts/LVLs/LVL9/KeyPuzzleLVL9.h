#pragma once

#include "Scripts/LVLs/LVL9/LockPuzzleLVL9.h"

/// One key of the close-up. It is dragged onto a padlock, and glides home unless it opens it.
class KeyPuzzleLVL9 final : public Component, public PointerHandler {
public:
    /// Its shape.
    int keyIndex = 0;

    void Describe(Fields& fields) override { FIELDS(keyIndex); }
    void Start() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Select(Ref<LockPuzzleLVL9> lock);

    Routine C_Scale(float targetScale);
    Routine C_BackPos();
    Routine C_Hide();

    /// Its home, once it has started.
    std::optional<Vec2> defLocalPos;
    bool isMove = false;
    Ref<LockPuzzleLVL9> selectlockPuzzle;
    RoutineHandle scaling;
    RoutineHandle gliding;
};
