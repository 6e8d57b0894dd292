#include "Scripts/LVLs/Turtle/BigPlantTriggerTurtle.h"

COMPONENT(BigPlantTriggerTurtle);

void BigPlantTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(plantSA, plantSlotList);
}

void BigPlantTriggerTurtle::Start() {
    ActionObjectBee::Start();
    for (const std::string& slot : plantSlotList) plantSA->SetAttachment(slot, "");
}

Routine BigPlantTriggerTurtle::C_Action() {
    player->FaceLeft();
    const bool completed = co_await plantSA->Play(0, "play");
    if (!completed) co_return;
    plantSA->Loop(0, "idle");
    // If he is frozen by now, another action has him and will release him itself.
    if (!player->isFreezed) player->UnFreez();
}
