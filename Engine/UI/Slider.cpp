/*
 * Converts between a value and a point on a track. Presses, drags and keys all end in SetValue,
 * which clamps, redraws the fill and handle, and only then notifies. One unit axis per direction
 * lets the same arithmetic serve all four.
 */
#include "Engine/UI/Slider.h"

COMPONENT(Slider);
COMPONENT(Scrollbar);

namespace {

/// The share of the range that one key press moves it.
constexpr float kKeyStep = 0.1f;

// In the order of `Slider::Direction`.
constexpr Vec2 kAxes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Image::Fill kFills[] = {Image::Fill::Left, Image::Fill::Right, Image::Fill::Bottom, Image::Fill::Top};

}  // namespace

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    FIELDS(value, minValue, maxValue, direction, Optional(fill), Optional(handle), padding, onValueChanged);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN keeps the old value. The upper limit is applied last, so maxValue wins if the limits are
    // crossed.
    if (!std::isnan(newValue)) value = std::min(std::max(newValue, minValue), maxValue);
    Show();
}

Vec2 Slider::PointOf(float someValue) const {
    const Ref<Graphic> graphic = node->Get<Graphic>();
    const Rect track = node->rect.Empty() && graphic ? graphic->Bounds() : node->rect;
    // The projection is negative for two of the directions, hence the abs. A track 200 long with a
    // padding of 10 gives a reach of 90 either side of its centre.
    const float reach = std::abs(glm::dot(track.Size(), Axis())) / 2 - padding;
    return track.Center() + Axis() * Lerp(-reach, reach, InverseLerp(minValue, maxValue, someValue));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const bool onHandle = handle && event.hit == handle;
    grabOffset = onHandle ? PointOf(value) - event.In(*node) : Vec2(0);
    // Off the handle the offset is zero, so the value jumps to the pointer. The qualified name
    // bypasses any override in a subclass.
    if (!onHandle) Slider::OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Accepts(event)) return;
    const auto along = [this](Vec2 point) { return glm::dot(point, Axis()); };
    const float share =
        InverseLerp(along(PointOf(minValue)), along(PointOf(maxValue)), along(event.In(*node) + grabOffset));
    SetValue(Lerp(minValue, maxValue, share));
}

bool Slider::OnMove(Vec2 step) {
    // Zero for a step across the track, which lets the selection move on. A step along it keeps
    // the selection, even at the end of the range.
    const float along = glm::dot(step, Axis());
    SetValue(value + along * kKeyStep * (maxValue - minValue));
    return along != 0;
}

Vec2 Slider::Axis() const {
    return kAxes[static_cast<int>(direction)];
}

void Slider::Show() {
    if (fill) {
        fill->fillFrom = kFills[static_cast<int>(direction)];
        fill->fillAmount = InverseLerp(minValue, maxValue, value);
    }
    if (handle) {
        const Vec2 place = handle->LocalPosition();
        // Corrects only the part along the axis, so the handle keeps its sideways placement.
        handle->SetLocalPosition(place + Axis() * glm::dot(PointOf(value) - place, Axis()));
    }
}

Scrollbar::Scrollbar() {
    direction = Direction::BottomToTop;
    value = 1;
}
