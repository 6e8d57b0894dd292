/*
 * Sends the swarm to the frog and then opens the frog's trigger. StartAction sets two things going
 * side by side: the player's animation, whose end frees him through EndAction, and Action, which
 * waits, flies the swarm over and enables the collider.
 */
#include "Scripts/LVLs/LVL3/SwarmLVL3.h"

COMPONENT(SwarmLVL3);

namespace {
constexpr Vec2 kSwarmPull{0, 8};
constexpr Vec2 kAboveFrog{0, 1.5f};
constexpr float kShooSeconds = 1;
constexpr float kToFrogSeconds = 4;
}  // namespace

Routine SwarmLVL3::C_Fly(Ref<Node> swarm, Vec2 endPos, float seconds) {
    co_await C_CurvedMove(swarm, endPos, kSwarmPull, seconds);
    co_await NextFrame();
}

void SwarmLVL3::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(swarmT, frogT, frogTriggerColidder);
}

void SwarmLVL3::Start() {
    ActionObject::Start();
    frogTriggerColidder->SetEnabled(false);
}

void SwarmLVL3::StartAction() {
    player->Freez();
    goCollider->SetEnabled(false);
    player->FaceLeft();
    playerSA->Play(1, "swarm_flies").OnComplete(this, [this] { EndAction(); });
    StartRoutine(Action());
}

Routine SwarmLVL3::Action() {
    // With the 4-second flight, the trigger opens about five seconds after the start, whether or
    // not the player is free by then.
    co_await Seconds(kShooSeconds);
    co_await C_Fly(swarmT, frogT->Position() + kAboveFrog, kToFrogSeconds);
    frogTriggerColidder->SetEnabled(true);
}

void SwarmLVL3::EndAction() {
    player->UnFreez();
}
