/*
 * Freezes and hides the hero, keeps him on endPosT while the plant's animation plays, then hands
 * him back to his former parent, facing as isRightLook says and free to move.
 */
#include "Scripts/LVLs/Turtle/LeafUpTriggerTurtle.h"

COMPONENT(LeafUpTriggerTurtle);

void LeafUpTriggerTurtle::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(plantSA, animName, isRightLook, endPosT, Optional(plantPosition));
}

Routine LeafUpTriggerTurtle::C_Action() {
    const Ref<Node> playerT = player->node, parentT = playerT->Parent();
    player->Freez();
    playerT->SetActive(false);
    playerT->SetParent(endPosT);
    playerT->SetLocalPosition(Vec2(0));
    if (plantPosition) plantPosition->ResetPpos();
    co_await plantSA->Play(1, animName);

    playerT->SetParent(parentT);
    player->Face(isRightLook);
    playerT->SetActive(true);
    player->UnFreez();
}
