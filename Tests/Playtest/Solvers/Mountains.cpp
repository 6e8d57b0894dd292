/*
 * Crosses the caves if any passage can be used, and otherwise works the hoist that needs a stone
 * and a stick. Both are chains that end at the first success, and neither is tried while the hero
 * is busy.
 */
#include "Scripts/LVLs/Mountains/StoneItemTriggerMountains.h"
#include "Tests/Playtest/Solver.h"

namespace {

const ActionObjectBee* Zone(std::string_view name) {
    for (const Ref<ActionObjectBee>& object : Scenes::FindAll<ActionObjectBee>()) {
        // The name compared is that of the parent node, not of the object's own.
        if (object->node->Parent()->name == name) return object;
    }
    return nullptr;
}

bool RideTheHoist(Driver& play) {
    const auto rope = Scenes::Find<MountainRopeTriggerMountains>();
    const auto basket = Scenes::Find<SetStoneItemTriggerMountains>();
    if (rope->stateIndex == MountainRopeTriggerMountains::kReady) return play.Use(rope);
    // The key holds the state, so "hint 0" and "hint 1" are separate and the rope is tried once in
    // each state.
    if (play.Extras() && play.Once("hint " + std::to_string(rope->stateIndex))) return play.Use(rope);
    if (basket->itemT) return play.Use(basket);
    return play.Visit(basket) || play.Use(Zone("Push")) || play.Use<StoneItemTriggerMountains>() ||
           play.Use(Zone("TakeStick"));
}

/// The sun's passage is a side trip to the yeti; the moon's and then the star's lead to the pass.
bool CrossTheCaves(Driver& play) {
    // The exit is tried first, so no passage is taken once it can be used.
    return play.Use(Zone("Exit")) || play.Visit(Zone("SunLow")) || play.Use(Zone("StarLow")) ||
           play.Use(Zone("MoonLow")) || play.Use(Zone("SunHigh"));
}

}  // namespace

SOLVER(Mountains) {
    if (play.HeroIsFree()) CrossTheCaves(play) || RideTheHoist(play);
}
