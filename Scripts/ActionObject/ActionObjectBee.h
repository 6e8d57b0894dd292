#pragma once

#include "Scripts/Bee.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Player.h"

/// The base of an interaction that is the tap area of a `ShowActionObjectBee` zone, its parent.
/// A subclass that overrides `Start` calls this one first.
class ActionObjectBee : public Component, public IActionObject {
public:
    /// The zone's.
    bool isHide = true;
    /// Where the hero walks first. Without one it acts at once.
    Ref<Node> targetTransform;

    void Describe(Fields& fields) override;
    void Awake() final;
    void Start() override;

    bool GetisHide() const final { return isHide; }
    void StartAction() override;

protected:
    Ref<Player> player;
    Ref<Skeleton> playerSA;
    Ref<Bee> bee;
    Ref<Skeleton> beeSA;
    /// The zone and its trigger.
    Ref<Node> actionObjectGO;
    Ref<Collider> goCollider;
    Ref<GameManager> gameManager;
    Ref<SoundManager> soundManager;
};
