/*
 * Keeps a registry of constructed controls and carries out the clicks of buttons and toggles.
 * Construction and destruction maintain the registry, and All filters it afresh on each call, so a
 * control that is switched off stays registered.
 */
#include "Engine/UI/Selectable.h"

COMPONENT(Selectable);
COMPONENT(Button);
COMPONENT(Toggle);

namespace {

List<Selectable*> selectables;

}  // namespace

Selectable::Selectable() {
    selectables.push_back(this);
}

Selectable::~Selectable() {
    selectables.Remove(this);
}

List<Selectable*> Selectable::All() {
    List<Selectable*> live;
    std::ranges::copy_if(selectables, std::back_inserter(live), &Selectable::ActiveAndEnabled);
    return live;
}

void Selectable::Describe(Fields& fields) {
    FIELDS(interactable, navigable, Optional(targetGraphic), hoverTint, pressTint, lockedTint);
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    FIELDS(onClick);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) onClick();
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    FIELDS(isOn, Optional(checkmark), onValueChanged);
}

void Toggle::Awake() {
    // Matches the checkmark to the starting state without raising `onValueChanged`.
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value) {
    // The exchange stores the new value and yields the old one, so listeners already see the new
    // state, and setting the same value again stops here.
    if (std::exchange(isOn, value) == value) return;
    if (checkmark) checkmark->SetActive(isOn);
    onValueChanged(isOn);
}
