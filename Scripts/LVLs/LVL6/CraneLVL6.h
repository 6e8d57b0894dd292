#pragma once

#include "Scripts/LVLs/LVL6/CranePuzzleLVL6.h"

/// The way into the crane: the hero jumps into its cabin, the bee follows with the key, and the controls open.
class CraneLVL6 final : public ActionObject {
public:
    /// Its "inside" must outlast the bee's flight, or the controls open before the key is in.
    Ref<Skeleton> craneSA;
    Ref<Skeleton> playerJumpSA;
    Ref<CranePuzzleLVL6> cranePuzzle;
    /// Where the two ride.
    Ref<Node> posTargetT;
    Ref<Node> keyGO;
    /// The bee is carrying the key.
    bool key = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine Action();
    Routine BeeEnter();

    Ref<Bee> bee;
    Ref<Renderer> playerJumpMR, beeMR;
    Ref<SpriteRenderer> keySR;
};
