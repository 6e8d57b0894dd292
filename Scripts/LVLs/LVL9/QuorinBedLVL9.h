#pragma once

#include "Scripts/Game.h"

/// The hero's bed. While he lies in it, its skeleton draws him and the bee can be sent at the big sleeper next door.
class QuorinBedLVL9 final : public ActionObject {
public:
    Ref<Skeleton> quorinBedSA;
    bool inside = false;
    Ref<Node> mainNode;
    /// The other bands. He is not frozen in bed, so any that stayed on would let him be walked away unseen.
    List<Ref<Node>> otherNodes;
    Ref<Collider> badBigSleepBeeCollider;
    Ref<Node> beeTarget;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine InsideAction();
    Routine OutsideAction();
    void SetWalkable(bool isWalkable);

    Ref<Bee> bee;
    Ref<Node> defBeeTarget;
};
