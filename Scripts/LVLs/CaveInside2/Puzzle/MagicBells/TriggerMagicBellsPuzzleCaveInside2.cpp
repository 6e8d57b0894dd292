/*
 * Freezes the hero, flies the bee to a bell on a curved path, rings it through the hook that each
 * kind of bell overrides, and then lets both move again.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/TriggerMagicBellsPuzzleCaveInside2.h"

COMPONENT(TriggerMagicBellsPuzzleCaveInside2);
COMPONENT(HelpTriggerMagicBellsPuzzleCaveInside2);

void BellTriggerCaveInside2::Start() {
    ActionObjectBee::Start();
    magicBellsPuzzle = node->GetInParents<MagicBellsPuzzleCaveInside2>();
}

Routine BellTriggerCaveInside2::Action() {
    static constexpr Vec2 kUp{0, 1};
    static constexpr float kFlightBulge = 4;
    static constexpr float kFlightSeconds = 2;

    player->Freez();
    co_await bee->C_CurvedMoveTowards(node->Position(), kUp, kFlightBulge, kFlightSeconds);
    bee->target = node;
    Ring();
    player->UnFreez();
    bee->isFreezed = false;
}
