/*
 * Freezes the player before the scripted walk and awaits its end, so the next scene can't cut it
 * short.
 */
#include "Scripts/LVLs/ExitTrigger.h"

COMPONENT(ExitTrigger);

void ExitTrigger::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(targetPos);
}

void ExitTrigger::StartAction() {
    player->Freez();
    StartRoutine(C_Action());
}

Routine ExitTrigger::C_Action() {
    co_await player->C_MoveTowards(targetPos);
    gameManager->LoadNextScene();
}
