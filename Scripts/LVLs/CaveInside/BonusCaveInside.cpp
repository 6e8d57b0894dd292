#include "Scripts/LVLs/CaveInside/BonusCaveInside.h"

COMPONENT(BonusCaveInside);

void BonusCaveInside::Describe(Fields& fields) {
    Bonus::Describe(fields);
    FIELDS(interactableDistance);
}

void BonusCaveInside::Start() {
    Bonus::Start();
    if (!isReceived()) StartRoutine(C_DistanceCheck());
}

// Taking it locks the button, which must not be unlocked again while the prize shrinks away.
Routine BonusCaveInside::C_DistanceCheck() {
    while (!isReceived()) {
        const float distance = Distance(node->Position(), Player::Instance->node->Position());
        button->interactable = isLight || distance < interactableDistance;
        if (isLight) co_return;
        co_await NextFrame();
    }
}
