/*
 * Plays a vain pull while `cap` is set, and once CranePuzzleLVL6 has cleared it, the same action
 * takes the hero into the pipe and on to the next scene.
 */
#include "Scripts/LVLs/LVL6/PipeHoleLVL6.h"

COMPONENT(PipeHoleLVL6);

void PipeHoleLVL6::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(pipeHoleSA, capSA);
}

void PipeHoleLVL6::StartAction() {
    goCollider->SetEnabled(false);
    player->Freez();
    player->FaceRight();
    StartRoutine(cap ? Action() : LoadNextScene());
}

Routine PipeHoleLVL6::Action() {
    co_await EndOfFrame();
    playerSA->node->SetActive(false);
    capSA->Play(0, "rattle");
    co_await pipeHoleSA->Play(0, "pull");

    pipeHoleSA->Play(0, "idle");
    // He may try again; on the way out the collider stays off.
    goCollider->SetEnabled(true);
    player->UnFreez();  // which shows him again
}

Routine PipeHoleLVL6::LoadNextScene() {
    co_await EndOfFrame();
    playerSA->node->SetActive(false);
    co_await pipeHoleSA->Play(0, "inside");
    co_await Seconds(1);
    GameManager::Instance->LoadNextScene();
}
