/*
 * Keeps one listener list for each kind of pointer event. Owners fill the lists through the
 * registering methods, and the pointer overrides hand the matching list to Raise, which decides
 * whether it is called. Listeners get no arguments, so they learn that something happened but not
 * where.
 */
#pragma once

#include "Engine/Engine.h"

/// A piece of UI that reports presses, hovering and drags to listeners, unless it is locked.
class Interactable : public Selectable {
public:
    using InteractableEvent = Event<>;

    InteractableEvent m_OnClick, m_OnDown, m_OnUp, m_OnEnter, m_OnExit, m_OnBeginDrag, m_OnDrag, m_OnEndDrag;

    void Describe(Fields& fields) override;

    /// A listener is a lambda or a method of its owner: `card->OnClick(this, &Tab::Open)`.
    void OnClick(auto* owner, auto listener) { m_OnClick.Add(owner, listener); }
    void OnDown(auto* owner, auto listener) { m_OnDown.Add(owner, listener); }
    void OnUp(auto* owner, auto listener) { m_OnUp.Add(owner, listener); }
    void OnEnter(auto* owner, auto listener) { m_OnEnter.Add(owner, listener); }
    void OnExit(auto* owner, auto listener) { m_OnExit.Add(owner, listener); }
    // The drag names are overloaded: with an owner and a listener they register, with a
    // PointerEvent they are the handler that raises the list.
    void OnBeginDrag(auto* owner, auto listener) { m_OnBeginDrag.Add(owner, listener); }
    void OnDrag(auto* owner, auto listener) { m_OnDrag.Add(owner, listener); }
    void OnEndDrag(auto* owner, auto listener) { m_OnEndDrag.Add(owner, listener); }

    /// Those of the drag stay.
    void RemoveAllListeners();
    void OnDownInvoke();

    void OnPointerClick(const PointerEvent& event) override { Raise(m_OnClick, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(m_OnDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(m_OnUp, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(m_OnEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(m_OnExit, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(m_OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(m_OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(m_OnEndDrag, event); }

private:
    // The one gate for pointer events: nothing is called unless the component is active and
    // enabled and Accepts takes the event.
    void Raise(const InteractableEvent& listeners, const PointerEvent& event) const;
};
