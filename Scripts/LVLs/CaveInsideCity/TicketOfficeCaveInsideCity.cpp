/*
 * Extends a stall's serving with a second skeleton, then records the ticket with both the purse
 * and the exit's guard.
 */
#include "Scripts/LVLs/CaveInsideCity/GuardCableWayExitCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

/// Sells the one ticket for the cable way.
class TicketOfficeCaveInsideCity final : public StallCaveInsideCity {
public:
    /// The hero at the counter.
    Ref<Skeleton> quorinSA;
    Ref<GuardCableWayExitCaveInsideCity> guardCableWayExit;

    void Describe(Fields& fields) override {
        StallCaveInsideCity::Describe(fields);
        FIELDS(quorinSA, guardCableWayExit);
    }

private:
    Routine C_Action() override {
        co_await C_StepUp();
        player->FaceRight();
        // Not awaited: the stall's own animation alone sets how long the serving lasts.
        quorinSA->Play(0, "play");
        co_await C_Serve(shopSA->Play(0, "play"));

        quorinSA->Loop(0, "idle");
        coins->GetTicket();
        guardCableWayExit->isTicket = true;
        // Switched off before Release, so the entrance is closed by the time he can move.
        goCollider->SetEnabled(false);
        Release();
    }
};

COMPONENT(TicketOfficeCaveInsideCity);
