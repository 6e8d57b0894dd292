#include "Scripts/LVLs/LVL1/HelpLVL1.h"

COMPONENT(HelpLVL1);

namespace {
constexpr int kWalkHint = 2;
constexpr float kFirstShownAfter = 1;
}  // namespace

void HelpLVL1::Start() {
    goCollider = node->Get<Collider>();
    Hint()->SetAlpha(0);
    StartRoutine(C_StartPhase());
}

void HelpLVL1::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) AlphaChange(Hint(), 0);
}

void HelpLVL1::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) AlphaChange(Hint(), 1);
}

void HelpLVL1::EndPhase() {
    // The collider goes first: switching it off is an exit, which starts to show the hint.
    goCollider->SetEnabled(false);
    StopAllRoutines();
    AlphaChange(Hint(), 0);
}

Ref<Skeleton> HelpLVL1::Hint() const {
    return helpSAArray[kWalkHint];
}

Routine HelpLVL1::C_StartPhase() {
    co_await Seconds(kFirstShownAfter);
    AlphaChange(Hint(), 1);
}
