/*
 * Takes one step per call through the quiz, the wheel lock, the repair of the water hole, the
 * patrol and the way out. Open puzzles come first, and the world is touched only when the hero is
 * free. The water hole's state drives the middle part: it has to be repaired, past its patrol and
 * at the wanted state before the code is read and the lock is used.
 */
#include "Scripts/LVLs/ExitTrigger.h"
#include "Scripts/LVLs/LVL7/CoubsPuzzleLVL7.h"
#include "Scripts/LVLs/LVL7/DoorPuzzleLVL7.h"
#include "Tests/Playtest/Solver.h"

namespace {

constexpr int kStateShowingCode = 3;

Ref<ActionObject> WorksZone(std::string_view name) {
    // The list is kept in a local because the iterator points into it. A zone of that name must
    // exist, as the result is dereferenced unchecked.
    const List<Ref<ActionObject>> zones = Scenes::FindAll<ActionObject>();
    return *std::ranges::find_if(zones, [&](const ActionObject* zone) { return zone->node->name == name; });
}

void TurnAWheel(Driver& play, const DoorPuzzleLVL7& lock) {
    for (int k = 0; k < lock.winIndex.Count(); ++k) {
        if (lock.currentIndex[k] != lock.winIndex[k] && play.Press(lock.buttonsT->Child(k))) return;
    }
}

/// From beside the button, as the robot steps onto the striped stretch.
void ShootThePatrol(Driver& play, const WaterHoleLVL7& hole) {
    if (Player::Instance->node->Position().x < 1 && play.WalkTo(hole.targetTransform->Position())) return;
    const Node& robot = *hole.botSA->node;
    const auto stepsOn = [&] {
        // A negative scale means the robot is mirrored, so passing the spot the other way does not
        // count.
        return robot.LocalScale().x < 0 && std::abs(robot.Position().x - WaterHoleLVL7::kJetLeft) < 1;
    };
    if (!play.WaitUntil(stepsOn, 25)) return;
    // The reaction time is added after the robot is in place, so the shot comes a little later
    // than the test above.
    play.Wait(Driver::kReactionSeconds);
    play.Use(&hole);
}

}  // namespace

SOLVER(LVL7, 3, 13, 14) {
    const Ref<CoubsPuzzleLVL7> quiz = Scenes::Find<CoubsPuzzleLVL7>();
    const Ref<DoorPuzzleLVL7> lock = Scenes::Find<DoorPuzzleLVL7>();
    const Ref<WaterHoleLVL7> hole = Scenes::Find<WaterHoleLVL7>();
    const Ref<Bonus> bonus = hole->bonusT->Get<Bonus>();
    if (quiz->node->ActiveInHierarchy()) return void(play.Press(quiz->answerButtonsT->Child(quiz->winIndex)));
    if (lock->node->ActiveInHierarchy()) return TurnAWheel(play, *lock);
    if (!play.HeroIsFree()) return;
    for (const Bonus* other : Scenes::FindAll<Bonus>()) {
        // The bonus at the water hole is skipped here and taken after the code has been read.
        if (other != bonus && other->button->interactable && play.TakeBonus(other)) return;
    }

    if (!hole->isRepaired) {
        play.Visit(hole) || play.Visit(hole->ladderLVL7) || play.Visit(WorksZone("PullDoor")) ||
            play.Visit(WorksZone("CallOwl")) || play.Use<ActionObjectBee>();
        return;
    }
    if (hole->state == WaterHoleLVL7::kPatrolling) return ShootThePatrol(play, *hole);

    // With the hole's bonus still to be had, the hole is used until its state is past kBonusNext;
    // otherwise the state that shows the code is enough.
    const int wanted = play.Extras() && !bonus->isReceived() ? WaterHoleLVL7::kBonusNext + 1 : kStateShowingCode;
    if (hole->state < wanted) return void(play.Use(hole) || play.Use<BottomLadderLVL7>());
    if (play.Once("read the code")) return play.Wait(7);
    if (play.TakeBonus(bonus) || play.Use(hole->ladderLVL7)) return;
    play.Visit(WorksZone("Knock")) || play.Visit<BottomLadderLVL7>() || play.Use(WorksZone("UseLock")) ||
        play.Use<ExitTrigger>();
}
