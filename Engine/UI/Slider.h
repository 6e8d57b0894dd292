#pragma once

#include "Engine/UI/Selectable.h"

/// A value that is dragged along a track: the node's rect, or else the bounds of the graphic on the node.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    /// Filled up to the value.
    Ref<Image> fill;
    /// A child of the slider; it is moved along the track.
    Ref<Node> handle;
    /// How far short of the track's ends the handle stops.
    float padding = 0;

    void Describe(Fields& fields) override;
    void Awake() override { Show(); }

    float Value() const { return value; }
    /// Brings the value into range, and raises `onValueChanged` when that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// Where a value lies on the track, in the node's space.
    Vec2 PointOf(float someValue) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vec2 step) override;

protected:
    float value = 0;

private:
    Vec2 Axis() const;
    void Show();

    /// From the pointer to the handle, so that a handle grabbed off its centre does not jump.
    Vec2 grabOffset{0};
};
ENUM_NAMES(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// The slider of a `ScrollView`: 1 shows the top of the content and 0 its bottom. It needs no graphics.
class Scrollbar final : public Slider {
public:
    Scrollbar();
};
