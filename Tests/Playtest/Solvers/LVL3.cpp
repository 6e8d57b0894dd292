/*
 * Makes one move per call, read from the state of the two puzzles and the swamp. An open puzzle
 * comes first, then the robot. While the bridge is up that branch always returns, so the flies,
 * the keeper, the snail and the exit wait until it is down.
 */
#include "Scripts/LVLs/LVL3/BridgePuzzleLVL3.h"
#include "Scripts/LVLs/LVL3/FrogPuzzleLVL3.h"
#include "Scripts/LVLs/LVL3/PointerLVL3.h"
#include "Tests/Playtest/Solver.h"

namespace {

void LowerTheBridge(Driver& play, const BridgePuzzleLVL3& panel) {
    if (!panel.isUP) return void(play.Press(panel.closeButton));
    // One press per call, on the first button that is off: with indexes 0, 2, 1 against 0, 1, 1
    // that is button 1. The action button follows once they agree.
    for (int i = 0; i < panel.puzzleButtonsT->ChildCount(); ++i) {
        if (panel.curentIndexes[i] != panel.downIndexs[i]) return void(play.Press(panel.puzzleButtonsT->Child(i)));
    }
    play.Press(panel.actionButton);
}

/// Follows a fly until the pointer is well on it, so that the tap is no miss.
void CatchAFly(Driver& play, const FrogPuzzleLVL3& frog) {
    constexpr float kOnTarget = 50;
    constexpr float kClearOfClose = 320;
    constexpr float kChaseSeconds = 3;
    for (const Ref<Node> fly : frog.flysT->Children()) {
        if (!play.CanPress(fly->GetInChildren<Button>()->node)) continue;
        const auto onTarget = [&] {
            // A fly that is gone ends the wait at once, and the check after the wait then moves on
            // to the next fly.
            if (!fly) return true;
            play.hands.AimAt(ScreenPosition(*fly));
            // Both distances are taken in the fly's own space. A fly 300 from the close button is
            // not tapped however good the aim, since the tap could close the puzzle.
            return Length(ScreenToLocal(*fly, play.hands.Position())) < kOnTarget &&
                   Length(fly->ToLocal(frog.closeButton->node->Position())) > kClearOfClose;
        };
        if (!play.WaitUntil(onTarget, kChaseSeconds) || !fly) continue;
        play.run.Note("catch a fly");
        return play.TapAt(play.hands.Position());
    }
}

bool UseInSwamp(Driver& play, std::string_view name) {
    return play.Use(Scenes::FindNode(name)->Get<ActionObject>());
}

void AskTheKeeper(Driver& play) {
    if (!UseInSwamp(play, "AskKeeper")) return;
    play.Wait(1);
    play.run.Note("read the keeper's wish");
}

}  // namespace

SOLVER(LVL3, 2, 11) {
    const Ref<BridgePuzzleLVL3> panel = Scenes::Find<BridgePuzzleLVL3>();
    const Ref<FrogPuzzleLVL3> frog = Scenes::Find<FrogPuzzleLVL3>();
    if (panel->puzzleGO->Active()) return LowerTheBridge(play, *panel);
    if (frog->puzzleGO->Active()) return CatchAFly(play, *frog);
    if (!play.HeroIsFree() || play.Visit(Scenes::FindNode("WakeRobot")->GetInChildren<ActionObjectBee>())) return;

    if (panel->isUP) {
        // The panel is left alone until the pointer shows its back; before that the sign is
        // turned.
        const bool codeIsShown = Scenes::Find<PointerLVL3>()->state == PointerLVL3::kBack;
        return void(UseInSwamp(play, codeIsShown ? "UsePanel" : "TurnSign"));
    }
    const bool fliesAreInThePot = !frog->swarmGO->Active() && frog->catchCount == 0;
    if (fliesAreInThePot) return AskTheKeeper(play);
    // The first step that succeeds ends the chain, so its order is the priority: the bonus goes
    // before the exit, and the flies are shooed when nothing else can be done.
    play.TakeBonus(Scenes::Find<Bonus>()) || play.Use(Scenes::FindNode("Exit")->GetInChildren<ActionObjectBee>()) ||
        UseInSwamp(play, "GiveSnail") || UseInSwamp(play, "TakeSnail") || UseInSwamp(play, "FeedFrog") ||
        UseInSwamp(play, "ShooFlies");
}
