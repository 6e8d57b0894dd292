/*
 * Serves a hero who has paid: he is frozen and walked up, the animation plays out, and Release
 * hands back control.
 */
#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

void StallCaveInsideCity::Describe(Fields& fields) {
    PaidActionCaveInsideCity::Describe(fields);
    FIELDS(shopSA, targetPosT);
}

Routine StallCaveInsideCity::C_Action() {
    co_await C_StepUp();
    co_await C_Serve(shopSA->Play(0, "play"));
    Release();
}

Routine StallCaveInsideCity::C_StepUp() {
    player->Freez(false);
    co_await player->C_MoveTowards(targetPosT->Position());
}

Routine StallCaveInsideCity::C_Serve(TrackEntry serving) {
    // The stall's rig gets a frame to show him before his own skeleton goes.
    co_await NextFrame();
    playerSA->node->SetActive(false);
    co_await serving;
}

void StallCaveInsideCity::Release() {
    shopSA->Loop(0, "idle");
    player->UnFreez();
}
