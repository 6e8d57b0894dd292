/*
 * Passes pointer events on to listener lists, with one shared gate in front of them.
 */
#include "Scripts/Misc/Interactable.h"

COMPONENT(Interactable);

void Interactable::Describe(Fields& fields) {
    Selectable::Describe(fields);
    FIELDS(m_OnClick, m_OnDown, m_OnUp, m_OnEnter, m_OnExit, m_OnBeginDrag, m_OnDrag, m_OnEndDrag);
    fields.Operation("OnDownInvoke", [this] { OnDownInvoke(); });
}

void Interactable::RemoveAllListeners() {
    for (InteractableEvent* listeners : {&m_OnClick, &m_OnDown, &m_OnUp, &m_OnEnter, &m_OnExit}) listeners->RemoveAll();
}

void Interactable::OnDownInvoke() {
    // Calls the listeners directly, without the checks in Raise, so it works on a locked control
    // too.
    m_OnDown();
    Log::Info("OnDownInvoke");
}

void Interactable::Raise(const InteractableEvent& listeners, const PointerEvent& event) const {
    if (ActiveAndEnabled() && Accepts(event)) listeners();
}
