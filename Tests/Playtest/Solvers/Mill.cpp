/*
 * Plays the mill one step at a time: Step looks at the puzzles first and at the zones afterwards.
 * The gears, the quiz and the winch are tried before the test for a free hero, so they can go on
 * while he is held. After that the tablet, the ghost and the gear zones go ahead of the rest.
 */
#include "Scripts/LVLs/Mill/GearChain.h"
#include "Scripts/LVLs/Mill/GearsPuzzleMill.h"
#include "Scripts/LVLs/Mill/SpacePuzzleMill.h"
#include "Tests/Playtest/Solver.h"

namespace MillSolver {

constexpr int kGhostAchievement = 8;

/// Null while the zone is switched off.
const ActionObjectBee* Zone(const char* name) {
    const Ref<Node> zone = Scenes::FindNode(name);
    return zone ? zone->GetInChildren<ActionObjectBee>().Get() : nullptr;
}

/// Clears the strays off the board, then fills it from the top of the stack.
void MoveAGear(Driver& play, const GearsPuzzleMill& puzzle) {
    if (!play.CanPress(puzzle.closeButton->node)) return;
    if (!puzzle.lostGearGO->Active()) return void(play.Press(puzzle.closeButton));

    // Two passes: strays go to the stack before any gear is placed, so that no holder is still
    // taken by a wrong gear.
    for (const bool isClearing : {true, false}) {
        // The first and last gears are left alone: of six, only 1 to 4 are moved.
        for (int i = 1; i < puzzle.gearList.Count() - 1; ++i) {
            const GearGearsPuzzleMill& gear = *puzzle.gearList[i];
            const Vec2 place = puzzle.holderList[i]->LocalPosition();
            // Gears already in place are skipped. Of the others, the clearing pass skips those on
            // the stack and the filling pass skips those off it.
            if (gear.defLocalPos == place || isClearing == (gear.defLocalPos == GearChain::kStack)) continue;
            const Vec2 goal = puzzle.gearsT->ToWorld(isClearing ? GearChain::kStack : place);
            // A drag that fails lets the loop go on to the next gear.
            if (play.Drag(gear.bodyImage->node, Camera::Main()->WorldToScreen(goal)))
                return play.Wait(Driver::kReactionSeconds);
        }
    }
}

/// With `--extras` it guesses wrong once.
bool Answer(Driver& play, const SpacePuzzleMill& quiz) {
    const auto button = [&](int index) { return quiz.answerArray[index % quiz.answerArray.Count()].canvasGroup->node; };
    if (!play.CanPress(button(0))) return false;
    play.Wait(1);
    // The condition adds 1 for the wrong guess, and the index wraps: with four answers and
    // winIndex 3, the guess is 4 % 4 = 0.
    return play.Press(button(quiz.winIndex + (play.Extras() && play.Once("guess"))));
}

bool Crank(Driver& play, const LeverageTriggerMill& winch) {
    const auto isUrging = [&] { return winch.activationCount > 0 && winch.node->Get<Collider>()->Enabled(); };
    if (!isUrging()) return false;
    // After one reaction the taps go on until the count reaches zero or the collider is off, as
    // both are read again before each tap.
    play.Wait(Driver::kReactionSeconds);
    while (isUrging()) play.TapAt(Camera::Main()->WorldToScreen(winch.node->Position()), Hands::Target::World);
    return true;
}

bool MeetTheGhost(Driver& play) {
    if (!play.Extras() || play.Received(kGhostAchievement)) return false;
    // The comma makes this true whatever the walk returns, so nothing else is started while the
    // wisp is there.
    if (Scenes::FindNode("Wisp")) return play.WalkTo(Scenes::FindNode("Haunt")->Position()), true;
    return play.Use(Zone("TouchStone"));
}

void Step(Driver& play) {
    const Ref<GearsPuzzleMill> gears = Scenes::Find<GearsPuzzleMill>();
    const Ref<LeverageTriggerMill> winch = Scenes::Find<LeverageTriggerMill>();
    if (gears->puzzleGO->Active()) return MoveAGear(play, *gears);
    if (Answer(play, *Scenes::Find<SpacePuzzleMill>()) || Crank(play, *winch) || !play.HeroIsFree()) return;

    if (play.Visit(Zone("ReadTablet")) || MeetTheGhost(play)) return;
    if (play.Use(Zone("TakeGear")) || play.Use(Zone("OpenGears")) || play.Use(Zone("RideUp"))) return;
    // The winch stands here twice: it is visited before the stargazer is asked, and used only when
    // the steps before it fail.
    play.Use(Zone("Board")) || play.Visit(winch) || play.Use(Zone("AskStargazer")) || play.Use(winch);
}

}  // namespace MillSolver

SOLVER(Mill, MillSolver::kGhostAchievement) {
    MillSolver::Step(play);
}
