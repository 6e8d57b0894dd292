#include "Scripts/GameManager/Menu/SteadyScale.h"

/// Grows a button of the menu while the pointer is over it.
class MenuTabButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { FIELDS(isSetAsLast); }
    void Awake() override { selectable = node->Get<Selectable>(); }

    void OnPointerEnter(const PointerEvent&) override {
        if (!selectable->IsInteractable()) return;
        Scale(kHoverScale);
        if (isSetAsLast) node->Parent()->SetAsLastSibling();
    }
    void OnPointerExit(const PointerEvent&) override { Scale(1); }

    void Scale(float targetScale) { RestartRoutine(scaleCoroutine, C_Scale(targetScale)); }

private:
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kScaleSpeed = 2;

    Routine C_Scale(float targetScale) { return C_SteadyScale(node, targetScale, kScaleSpeed); }

    /// Whether hovering brings its parent to the front.
    bool isSetAsLast = true;
    Ref<Selectable> selectable;
    RoutineHandle scaleCoroutine;
};
COMPONENT(MenuTabButton);
