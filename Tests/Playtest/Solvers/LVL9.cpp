/*
 * Gets the keys from the sleeper and opens the padlocks, one move per call. Whether the sleeper's
 * node is active stands for the keys still hanging, and together with bed->inside it decides
 * between pestering him, using the bed and moving on.
 */
#include "Scripts/LVLs/LVL9/BadBigSleepBeeLVL9.h"
#include "Scripts/LVLs/LVL9/KeyPuzzleLVL9.h"
#include "Scripts/LVLs/LVL9/QuorinBedLVL9.h"
#include "Tests/Playtest/Solver.h"

namespace {

bool UseZone(Driver& play, std::string_view name) {
    return play.Use(Scenes::FindNode(name)->GetInChildren<ActionObject>());
}

bool OpenAPadlock(Driver& play) {
    for (const KeyPuzzleLVL9* key : Scenes::FindAll<KeyPuzzleLVL9>()) {
        for (const LockPuzzleLVL9* lock : Scenes::FindAll<LockPuzzleLVL9>()) {
            // Pairs a key with a lock of the same index that is not yet won, and passes over keys
            // that cannot be pressed now.
            if (lock->isWin || lock->lockIndex != key->keyIndex || !play.CanPress(key->node)) continue;
            return play.Drag(key->node, ScreenPosition(*lock->node));
        }
    }
    return false;
}

/// With `--extras` it takes the bonus by the light of the lamp, and lets him settle once before it pesters him twice.
void PesterTheSleeper(Driver& play, const BadBigSleepBeeLVL9& sleeper) {
    const bool wantsBonus = play.Extras() && sleeper.bonusButton->node->ActiveInHierarchy();
    if (wantsBonus && !play.HeroIsFree()) {
        // The bonus is pressed while the hero is not free, and up to 10 seconds are allowed for
        // him to become free again.
        if (play.Press(sleeper.bonusButton)) play.WaitUntil([&] { return play.HeroIsFree(); }, 10);
    } else {
        play.TapObject(&sleeper);
    }
}

}  // namespace

SOLVER(LVL9, 5, 15) {
    const Ref<QuorinBedLVL9> bed = Scenes::Find<QuorinBedLVL9>();
    const Ref<BadBigSleepBeeLVL9> sleeper = Scenes::Find<BadBigSleepBeeLVL9>();
    const bool keysHang = sleeper->node->ActiveInHierarchy();
    if (bed->inside && keysHang) return PesterTheSleeper(play, *sleeper);

    if (OpenAPadlock(play) || UseZone(play, "Rest")) return;
    if (play.Visit(Scenes::FindNode("AskAboutLocks")->Get<ActionObject>())) return;
    // The bed serves two cases: the hero is outside while the keys hang, or still inside once they
    // are gone.
    if (bed->inside || keysHang) {
        play.Use(bed);
    } else {
        play.Use<ActionObjectBee>() || UseZone(play, "Board");
    }
}
