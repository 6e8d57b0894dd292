/*
 * Keeps the cable car's collider disabled until the ticket has been handed over. StartAction
 * chooses by isTicket: without a ticket a bubble and the hero's refusal play, and with one he
 * walks up, a double acts out the handover and the exit opens.
 */
#include "Scripts/LVLs/CaveInsideCity/GuardCableWayExitCaveInsideCity.h"

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"

COMPONENT(GuardCableWayExitCaveInsideCity);

void GuardCableWayExitCaveInsideCity::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(CableWayExitCollider, ticketBubbleSA, quorinSA, guardSA, targetPosT);
}

void GuardCableWayExitCaveInsideCity::Start() {
    ActionObjectBee::Start();
    CableWayExitCollider->SetEnabled(false);
}

void GuardCableWayExitCaveInsideCity::StartAction() {
    if (isTicket) {
        StartRoutine(C_Action());
    } else if (!actionCoroutine) {
        // The handle keeps a second bubble from starting over one that is under way.
        actionCoroutine = StartRoutine(C_TicketBubbleAction());
    }
}

Routine GuardCableWayExitCaveInsideCity::C_TicketBubbleAction() {
    goCollider->SetEnabled(false);
    player->FaceRight();
    const TrackEntry bubble = ticketBubbleSA->Play(0, "play");
    co_await CoinsCaveInsideCity::Instance->C_NoManu();
    // The refusal and the bubble run side by side, and the collider comes back after both have
    // ended.
    co_await bubble;
    goCollider->SetEnabled(true);
}

Routine GuardCableWayExitCaveInsideCity::C_Action() {
    player->Freez(false);
    co_await player->C_MoveTowards(targetPosT->Position());

    player->FaceRight();
    playerSA->node->SetActive(false);
    CoinsCaveInsideCity::Instance->SetTicket();
    quorinSA->Play(0, "play");
    co_await guardSA->Play(0, "play");

    guardSA->Play(0, "idle");
    CableWayExitCollider->SetEnabled(true);
    // Unlike the bubble's routine, this one leaves goCollider off, as the handover is done.
    goCollider->SetEnabled(false);
    quorinSA->Play(0, "idle");
    player->UnFreez();
}
