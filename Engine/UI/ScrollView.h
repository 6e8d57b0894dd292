#pragma once

#include "Engine/UI/Slider.h"

/// Moves a tall child up and down behind its node's rect. Add a `Mask` to hide the rest.
class ScrollView final : public Component, public PointerHandler {
public:
    /// A child of the view. Its rect is what scrolls.
    Ref<Node> content;
    Ref<Scrollbar> scrollbar;
    /// Above 0, the content's children are stacked downwards in sibling order, and the content is as tall as they are.
    float rowHeight = 0;
    /// Whether drags and the wheel move it, as well as the scrollbar.
    bool draggable = true;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

    /// 1 at the top, 0 at the bottom.
    float Value() const { return scrollbar ? scrollbar->Value() : value; }
    void SetValue(float newValue);

    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void StackRows();
    float HiddenHeight() const;
    void RaiseContent(float distance);

    float value = 1;
};
