#pragma once

#include "Scripts/Game.h"

/// Bars the way to the cable car until he is handed a ticket.
class GuardCableWayExitCaveInsideCity final : public ActionObjectBee {
public:
    bool isTicket = false;
    Ref<Collider> CableWayExitCollider;
    Ref<Skeleton> ticketBubbleSA;
    /// The hero handing the ticket over.
    Ref<Skeleton> quorinSA;
    Ref<Skeleton> guardSA;
    Ref<Node> targetPosT;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_TicketBubbleAction();
    Routine C_Action();

    RoutineHandle actionCoroutine;
};
