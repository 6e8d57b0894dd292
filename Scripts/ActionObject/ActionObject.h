#pragma once

#include "Scripts/ActionObject/ActiveAreaIcon.h"
#include "Scripts/Player.h"

/// The base of an interaction whose one collider is both its zone and its tap area: it can be tapped, and shows its
/// marker, while the hero is inside. A subclass that overrides `Start` calls this one first.
class ActionObject : public Component, public IActionObject {
public:
    /// Hides the marker while the hero is frozen.
    bool isHide = true;
    /// Where the hero walks first. Without one he acts where he stands.
    Ref<Node> targetTransform;

    void Describe(Fields& fields) override;
    void Awake() final;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool GetisHide() const final { return isHide; }
    void StartAction() override;

protected:
    Ref<Player> player;
    Ref<Skeleton> playerSA;
    Ref<ActiveAreaIcon> activeAreaIcon;
    Ref<Collider> goCollider;

private:
    void Show();
    void Hide();

    bool isPlayerInside = false;
};
