/*
 * Fetches the key with the crane and carries on to the pipe hole, one move per call. The scene
 * function picks between the film, the open controls, the door and the crane, and WorkTheCrane
 * steers by holding a desk button until a condition is met. With extras the crane bonus has to be
 * received before the pipe hole is used.
 */
#include "Scripts/LVLs/LVL6/CraneLVL6.h"
#include "Scripts/LVLs/LVL6/DoorLVL6.h"
#include "Tests/Playtest/Solver.h"

namespace {

bool WantsCraneBonus(Driver& play) {
    return play.Extras() && !Scenes::Find<Bonus>()->isReceived();
}

void WorkTheCrane(Driver& play, const CranePuzzleLVL6& controls) {
    const auto hold = [&](std::string_view button, const std::function<bool()>& until) {
        constexpr float kLongestHold = 15;
        // Without a grip there is nothing to release, so it leaves early. After a grip the button
        // is let go whether the condition was met or the 15 seconds ran out.
        if (!play.Grab(controls.node->Find("Desk")->Find(button))) return;
        play.WaitUntil(until, kLongestHold);
        play.Wait(Driver::kReactionSeconds);
        play.Release();
    };
    const auto x = [&] { return controls.craneT->Position().x; };
    const auto bonusInReach = [&] { return play.CanPress(controls.bonusButton->node); };

    // The bonus is sought while the key is still set; without the key the next branch closes the
    // panel.
    if (controls.key && WantsCraneBonus(play)) {
        if (bonusInReach()) {
            play.TakeBonus(Scenes::Find<Bonus>());
        } else {
            // Near enough to see it, but not in front of it.
            hold(x() < -4 ? "Right" : "Left", [&] { return std::abs(x() + 4) < 0.4f; });
        }
    } else if (!controls.key || controls.win) {
        play.Press(controls.closeButton);
    } else if (x() < controls.maxX) {
        // The test is exact equality, so it counts on the crane stopping at maxX itself; otherwise
        // the time limit ends the hold.
        hold("Right", [&] { return x() == controls.maxX; });
    } else {
        hold("Down", [&] { return controls.win; });
    }
}

}  // namespace

SOLVER(LVL6, 12) {
    const Ref<CranePuzzleLVL6> controls = Scenes::Find<CranePuzzleLVL6>();
    const Ref<CraneLVL6> crane = Scenes::Find<CraneLVL6>();
    const Ref<DoorLVL6> door = Scenes::Find<DoorLVL6>();

    // With extras this branch is still taken but presses nothing, so the film runs on.
    if (const Ref<Node> skip = Scenes::FindNode("Skip"); play.CanPress(skip)) {
        if (!play.Extras()) play.Press(skip);
    } else if (controls->node->ActiveInHierarchy()) {
        WorkTheCrane(play, *controls);
    } else if (!door->beeAction) {
        play.Use<ActionObjectBee>() || play.Visit(crane) || play.Visit(controls->pipeHole) || play.Use(door);
    } else if (!controls->win || WantsCraneBonus(play)) {
        play.Use(crane);
    } else {
        play.Use(controls->pipeHole);
    }
}
