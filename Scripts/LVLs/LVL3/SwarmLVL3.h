#pragma once

#include "Scripts/Game.h"

/// The flies at rest. Shooing them sends them on to the frog.
class SwarmLVL3 final : public ActionObject {
public:
    Ref<Node> swarmT;
    Ref<Node> frogT;
    Ref<Collider> frogTriggerColidder;

    /// Takes the swarm there in a high arc, and ends a frame after it has arrived.
    static Routine C_Fly(Ref<Node> swarm, Vec2 endPos, float seconds);

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine Action();
    void EndAction();
};
