#pragma once

#include "Engine/Engine.h"

/// A page of the menu book. Its child 0 is its paper, which never lies quite straight.
class MenuTab : public Component {
public:
    static float RandomPaperTilt() { return Random::Range(-2.0f, 2.0f); }

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Swings this page alone out of the stack and back in: at the front, or at that place.
    void Show();
    void Hide(int index);

private:
    Routine C_Show();
    Routine C_Hide(int index);
    Routine C_RotationChange(float endAngl);
    Routine C_Tilt(float startAngl, float endAngl);

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle showCoroutine;
};

/// The page of controls and credits, which is all print.
class InfoMenuTab final : public MenuTab {};
