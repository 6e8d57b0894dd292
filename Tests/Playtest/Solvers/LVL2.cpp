/*
 * Chooses the next move from the scene's present state. While the lock puzzle is open it takes
 * every call; otherwise the hints, the bonus, the dream and the other bee objects are tried in
 * that order, and the first one acted on ends the call. The stray block is worked out anew on each
 * call, so no plan has to survive a tap that went wrong.
 */
#include "Scripts/LVLs/LVL2/BubbleLVL2.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// One tap toward bringing the first stray block home.
void TapADoorBlock(Driver& play, const PuzzleLVL2& lock) {
    const auto press = [&](int index) { play.Press(lock.boardT->Child(index)->Find("Button")); };
    int stray = 0;
    while (stray < lock.winPos.Count() && lock.IsHome(stray)) ++stray;
    if (!lock.isActive || stray == lock.winPos.Count()) return;

    if (lock.selectBlock == PuzzleLVL2::kNoBlock) return press(stray);
    // The stray has to be the selected block before its home is sought, so another selection is
    // pressed first.
    if (lock.selectBlock != stray) return press(lock.selectBlock);
    // The second tap goes to whichever block sits on the stray's home: for stray 2, the child
    // found at winPos[2].
    for (int i = 0; i < lock.winPos.Count(); ++i) {
        if (!SamePoint(lock.boardT->Child(i)->LocalPosition(), lock.winPos[stray])) continue;
        press(i);
        return play.Wait(Driver::kReactionSeconds);
    }
}

/// Runs, then zooms, as the two hints ask.
bool FollowTheHints(Driver& play) {
    const List<Ref<Skeleton>>& hints = Scenes::Find<Help>()->helpSAArray;
    if (!play.Extras() || !play.HeroIsFree()) return false;
    // Once comes last, so the run is not used up before the hint is fully shown.
    if (hints[0]->Alpha() == 1 && play.Once("run")) return play.WalkTo(hints[1]->node->Position(), true);
    if (hints[1]->Alpha() < 1 || !play.Once("zoom")) return false;
    play.hands.Zoom(true);
    play.Wait(2);
    play.run.Note("zoom");
    play.hands.Zoom(false);
    if (hints[1]->Alpha() > 0) play.run.Fail("the zoom hint stayed");
    play.Wait(1);
    return true;
}

}  // namespace

// The hint forfeits the achievement, so it is looked at only when that is not wanted.
SOLVER(LVL2, 1, 10) {
    const Ref<PuzzleLVL2> lock = Scenes::Find<PuzzleLVL2>();
    if (lock->node->ActiveInHierarchy()) return TapADoorBlock(play, *lock);
    if (FollowTheHints(play)) return;
    if (lock->bonusButton->interactable && play.TakeBonus(Scenes::Find<Bonus>())) return;

    const Ref<BubbleLVL2> dream = Scenes::Find<BubbleLVL2>();
    const bool atTheLock = lock->puzzleTriggerCollider->ActiveAndEnabled();
    if (!play.Extras() && atTheLock && lock->isAchievements && play.Use(dream)) return play.Wait(3);

    for (const ActionObjectBee* step : Scenes::FindAll<ActionObjectBee>()) {
        // The dream is left out, or this loop would use it with extras too.
        if (step != dream.Get() && play.Use(step)) return;
    }
}
