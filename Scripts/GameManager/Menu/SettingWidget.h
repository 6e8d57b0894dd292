#pragma once

#include "Engine/Engine.h"

/// An icon that shows a setting in four steps, and unfolds its slider while the pointer is over it.
///
/// A finger cannot hover, so after a touch the slider stays out until the menu closes.
class SettingWidget : public Component, public PointerHandler {
public:
    Ref<Image> image;
    /// For nothing, under half, under all, and all.
    List<Sprite> spriteList;

    void Describe(Fields& fields) override { FIELDS(image, spriteList); }
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override { isDown = true; }
    void OnPointerUp(const PointerEvent& event) override;
    /// Keeps the click from whatever lies behind.
    void OnPointerClick(const PointerEvent&) override {}

    void SetIcon(float volume);

protected:
    static constexpr float kFadeSeconds = 0.3f;

    /// Fades the slider; its object is on for as long as any of it is seen.
    virtual Routine C_Show(bool isShow) = 0;

    Ref<Slider> slider;
    Ref<CanvasGroup> canvasGroup;

private:
    void Unfold(bool isShow);
    Routine C_Scale(float targetScale);

    bool isDown = false;
    bool needHide = false;
    RoutineHandle fadeCoroutine;
    RoutineHandle scaleCoroutine;
};

/// A slider that tells the widget above it of presses, so that it is not folded away in the middle of a drag.
template <class Widget>
class WidgetSlider : public Slider {
public:
    void Awake() override {
        Slider::Awake();
        widget = node->GetInParents<Widget>();
    }
    void OnPointerDown(const PointerEvent& event) override {
        Slider::OnPointerDown(event);
        widget->OnPointerDown(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        Slider::OnPointerUp(event);
        widget->OnPointerUp(event);
    }

private:
    Ref<Widget> widget;
};
