/*
 * Turns drags and wheel notches into a value from 0 to 1, from which LateUpdate derives the
 * content's position. Input changes only that value, and a scrollbar's own value takes precedence
 * when there is one.
 */
#include "Engine/UI/ScrollView.h"

COMPONENT(ScrollView);

namespace {

/// The share of the view's height that one notch of the wheel scrolls.
constexpr float kWheelStep = 0.15f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    FIELDS(content, Optional(scrollbar), rowHeight, draggable, value);
}

void ScrollView::LateUpdate() {
    // Comes first because it sets the content rect that HiddenHeight measures.
    if (rowHeight > 0) StackRows();
    // With a view 100 tall, content 300 tall and a value of 0.25, the content's top lies 0.75 *
    // 200 = 150 above the view's.
    const float top = node->rect.max.y + (1 - Value()) * HiddenHeight();
    content->SetLocalPosition({content->LocalPosition().x, top - content->rect.max.y});
}

void ScrollView::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (scrollbar) scrollbar->SetValue(value);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!draggable) return Pass();
    RaiseContent(event.In(*node).y - ScreenToLocal(*node, event.position - event.delta).y);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!draggable) return Pass();
    RaiseContent(-event.scroll.y * kWheelStep * node->rect.Size().y);
}

void ScrollView::StackRows() {
    float top = 0;
    for (Node* row : content->Children()) {
        if (!row->Active()) continue;
        row->SetLocalPosition({row->LocalPosition().x, top - rowHeight / 2});
        top -= rowHeight;
    }
    content->rect = {{node->rect.min.x, top}, {node->rect.max.x, 0}};
}

float ScrollView::HiddenHeight() const {
    return std::max(0.0f, content->rect.Size().y - node->rect.Size().y);
}

void ScrollView::RaiseContent(float distance) {
    // Raising the content lowers the value: 50 units with 200 hidden take off 0.25. Content that
    // fits is left alone, which also avoids a division by zero.
    if (const float hidden = HiddenHeight(); hidden > 0) SetValue(Value() - distance / hidden);
}
