#pragma once

#include "Scripts/ActionObject/ActiveAreaIcon.h"
#include "Scripts/Player.h"

/// A zone that shows its marker, and lets its first child be tapped, while the hero is inside.
class ShowActionObjectBee final : public Component {
public:
    /// Withdraws both while the hero is frozen.
    bool isHide = true;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool IsOffered() const;
    void Show();
    void Hide();

    Ref<ActiveAreaIcon> activeAreaIcon;
    Ref<Collider> actionObjectCollider;
    /// The hero is inside.
    bool isActive = false;
};
