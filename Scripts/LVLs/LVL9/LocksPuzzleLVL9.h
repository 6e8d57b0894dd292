#pragma once

#include "Scripts/Game.h"

/// The close-up of the machine's three padlocks, each of which opens to the key of its own shape.
class LocksPuzzleLVL9 final : public Component {
public:
    Ref<Node> locksT;
    /// The keyholes; a shape is an index into it.
    List<Sprite> locksSpritesList;
    /// The zone from which the bee brings the keys.
    Ref<Collider> triggerCollider;
    Ref<Skeleton> flyCreatureSA;
    Ref<Skeleton> flyMachineSA;
    Ref<Node> keyGO;
    Ref<Collider> sitSisterCollider;
    List<AudioClip> trueACList;
    List<AudioClip> falseACList;

    Ref<CanvasGroup> canvasGroup;
    /// How many locks are open.
    int win = 0;
    /// Until a wrong key is tried.
    bool isAchievements = true;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void CloseButtonClick();
    void Win();
    void Wrong();

private:
    Routine StartClosePuzzle();
    Routine C_Win();
};
