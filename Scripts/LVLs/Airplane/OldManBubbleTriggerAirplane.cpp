/*
 * Plays one bubble at a time, a random hint or, once isQuarrel is set, the quarrel. The flag and
 * the collider both block another until it ends. A draw of 3 plays "bubble3".
 */
#include "Scripts/LVLs/Airplane/OldManBubbleTriggerAirplane.h"

COMPONENT(OldManBubbleTriggerAirplane);

void OldManBubbleTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(bubbleSA, isQuarrel);
}

void OldManBubbleTriggerAirplane::StartAction() {
    if (!isTalking) StartRoutine(C_Action());
}

Routine OldManBubbleTriggerAirplane::C_Action() {
    constexpr int kHints = 4;

    isTalking = true;
    goCollider->SetEnabled(false);
    const int hint = Random::Range(1, kHints + 1);
    const std::string animation = isQuarrel ? "quarrel" : Concat("bubble", hint);
    co_await bubbleSA->Play(0, animation);
    isTalking = false;
    goCollider->SetEnabled(true);
}
