#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandler.h"

/// The base of controls: it can be locked, reached with keys, and is tinted under the pointer.
///
/// The event system does the tinting from what it knows itself, so a subclass that drops an event leaves no tint stuck.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Whether keys and the directional pad stop at it.
    bool navigable = true;
    /// What is tinted; the graphic on its own node when empty.
    Ref<Graphic> targetGraphic;
    /// Multiplied with the graphic's own colour. White turns a tint off.
    Color hoverTint{1, 0.94f, 0.8f};
    Color pressTint{0.85f, 0.78f, 0.66f};
    Color lockedTint;

    Selectable();
    ~Selectable() override;
    /// Those that are active and enabled.
    static List<Selectable*> All();

    void Describe(Fields& fields) override;

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*node); }
    Ref<Graphic> Target() const { return targetGraphic ? targetGraphic : node->Get<Graphic>(); }

    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}

    /// The submit key was pressed while it was selected.
    virtual void OnSubmit() {}
    /// A direction key was pressed while it was selected. True keeps the selection here.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

protected:
    /// Whether the event is the main button's and the control may act on it.
    bool Accepts(const PointerEvent& event) const { return event.button == MouseButton::Left && IsInteractable(); }
};

/// A control that is clicked.
class Button : public Selectable {
public:
    Event<> onClick;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { onClick(); }
};

/// A control that a click turns on or off.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    /// Shown while it is on.
    Ref<Node> checkmark;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override { SetIsOn(!isOn); }

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetIsOn(bool value);

private:
    bool isOn = false;
};
