/*
 * Moves a signpost to its next state on each use, with the player's node hidden while the
 * animation plays. Start switches the back face off, and ChangeSide swaps the faces during a turn.
 */
#include "Scripts/LVLs/LVL3/PointerLVL3.h"

COMPONENT(PointerLVL3);

namespace {
constexpr float kEdgeOnAfter = 0.5f;
}  // namespace

void PointerLVL3::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(pointerSA, state, frontPointerButtonGO, backPointerButtonGO);
}

void PointerLVL3::Start() {
    ActionObject::Start();
    backPointerButtonGO->SetActive(false);
}

void PointerLVL3::StartAction() {
    StartRoutine(C_Action());
}

Routine PointerLVL3::C_Action() {
    player->Freez();
    co_await EndOfFrame();

    player->node->SetActive(false);
    player->FaceRight();
    // Must read state before it is advanced below, or the first use would swap the faces too.
    if (state != kUnused) StartRoutine(ChangeSide());
    const char* const animation = state == kUnused ? "active" : state == kFront ? "rotate_down" : "rotate_up";
    // Both kUnused and kBack lead to kFront, so state runs 0, 1, 2, 1, 2.
    state = state == kFront ? kBack : kFront;
    co_await pointerSA->Play(0, animation);

    player->node->SetActive(true);
    player->UnFreez();
}

Routine PointerLVL3::ChangeSide() {
    co_await Seconds(kEdgeOnAfter);
    const bool wasFront = frontPointerButtonGO->Active();
    frontPointerButtonGO->SetActive(!wasFront);
    backPointerButtonGO->SetActive(wasFront);
}
