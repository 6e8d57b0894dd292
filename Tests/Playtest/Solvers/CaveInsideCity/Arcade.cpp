/*
 * Plays whichever arcade machine is open, and waits for it to close or accept input again before
 * handing control back. The three runners share one round loop and differ only in their ShouldJump
 * rule, which is fed by the nearest obstacle. Moles and pinball have rounds of their own. Waits on
 * a machine are bounded by kPatienceSeconds, so a stuck one cannot hold a single wait forever.
 */
#include "Tests/Playtest/Solvers/CaveInsideCity/Arcade.h"

#include "Scripts/LVLs/CaveInsideCity/Puzzle/Bird/BirdPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Climb/ClimbPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Duck/DuckPuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Mole/MolePuzzleCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Pinball/PinballPuzzleCaveInsideCity.h"

namespace Arcade {
namespace {

/// No round outlasts this.
constexpr float kPatienceSeconds = 60;

bool IsOpen(const Puzzle& machine) {
    return machine.puzzleGO->Active();
}

/// Where the next obstacle along `forward` lies, seen from the runner in canvas units. Up to `behind`, it still counts.
std::optional<Vec2> NextObstacle(const RunnerPuzzle& machine, Vec2 forward, float behind) {
    const Node& stage = *machine.sectionsT;
    std::optional<Vec2> next;
    for (const Collider* obstacle : stage.GetAllInChildren<Collider>(Search::ActiveOnly)) {
        // Both positions are taken into the stage's space before subtracting, so the distances do
        // not depend on the screen's scale.
        const Vec2 place = stage.ToLocal(obstacle->node->Position()) - stage.ToLocal(machine.Runner()->Position());
        // With `behind` at 240, a pipe 200 behind the runner still wins over one 500 ahead,
        // because the smallest distance along `forward` is kept.
        if (glm::dot(place, forward) > -behind && (!next || glm::dot(place - *next, forward) < 0)) next = place;
    }
    return next;
}

// Both pipes of a pair have their origin in the middle of the gap.
bool ShouldJump(const BirdPuzzleCaveInsideCity& machine) {
    // Flaps when the gap's middle is more than 110 above the bird: at 150 it does, at 90 it does
    // not. A pipe counts until it is 240 behind, so the bird does not aim at the next gap while
    // still inside this one.
    constexpr float kPipeCleared = 240, kLowestFlight = 110;
    const auto gap = NextObstacle(machine, {1, 0}, kPipeCleared);
    return gap && gap->y > kLowestFlight;
}

bool ShouldJump(const ClimbPuzzleCaveInsideCity& machine) {
    // A thorn matters only if it is less than 250 to the side and less than 550 ahead. An overload
    // for a new runner must also stand above PlayRound, or the template will not find it.
    constexpr float kSameWall = 250, kTooNear = 550;
    const auto thorn = NextObstacle(machine, {0, 1}, 0);
    return thorn && std::abs(thorn->x) < kSameWall && thorn->y < kTooNear;
}

bool ShouldJump(const DuckPuzzleCaveInsideCity& machine) {
    constexpr float kTakeOff = 300;
    const auto mushroom = NextObstacle(machine, {1, 0}, 0);
    return mushroom && mushroom->x < kTakeOff;
}

/// It dodges until it has a decent score, and then lets the runner crash.
template <class Runner>
void PlayRound(Driver& play, const Runner& machine) {
    constexpr float kDecentScore = 50;
    if (machine.IsReady()) play.Press(machine.button);
    const auto isDone = [&] { return !machine.IsRunning() || machine.Score() >= kDecentScore; };
    // The button acts when it is let go, so the thumb waits on it.
    while (!isDone() && play.Grab(machine.button->node)) {
        // The release is the jump. The loop then grabs the button again for the next one, and a
        // failed grab ends the dodging.
        play.WaitUntil([&] { return isDone() || ShouldJump(machine); }, kPatienceSeconds);
        play.Release();
    }
    play.WaitUntil([&] { return !machine.IsRunning(); }, kPatienceSeconds);
    // The crash may be followed by a pause in which the canvas takes no input, so the result is
    // photographed only once it does or the machine has closed.
    play.WaitUntil([&] { return machine.canvasGroup->blocksRaycasts || !IsOpen(machine); }, kPatienceSeconds);
    play.Wait(Driver::kReactionSeconds);
    play.run.Shot("result");
    play.Press(machine.button);
}

// Overload resolution prefers this exact match to the runner template, as it does for pinball
// below.
void PlayRound(Driver& play, const MolePuzzleCaveInsideCity& machine) {
    const List<Ref<Button>> moles = machine.molesT->GetAllInChildren<Button>();
    while (machine.canvasGroup->blocksRaycasts) {
        const auto up = std::ranges::find_if(moles, [](const Button* mole) { return mole->interactable; });
        // Looks again quickly while no mole is up, but takes a full reaction time before hitting
        // one. The mole may be gone by then, and the loop simply searches again.
        play.Wait(up == moles.end() ? Driver::kReactionSeconds / 3 : Driver::kReactionSeconds);
        if (up != moles.end()) play.Press(*up);
    }
}

void PlayRound(Driver& play, const PinballPuzzleCaveInsideCity& machine) {
    int shots = 0;
    for (const float chargeSeconds : {0.6f, 0.45f, 0.9f, 0.7f}) {
        // Takes the launchers in turn: with two of them, the four charges go to 0, 1, 0, 1.
        // Running out of coins or failing to grab ends the shooting early.
        const auto& launcher = machine.controllerList[shots++ % machine.controllerList.Count()];
        if (CoinsCaveInsideCity::Instance->Count() == 0 || !play.Grab(launcher.interactable->node)) break;
        play.Wait(chargeSeconds);
        play.Release();
    }
    if (!play.WaitUntil([&] { return machine.TokensInPlay() == 0; }, kPatienceSeconds)) {
        play.run.Fail("a pinball token never came to rest");
    }
    play.Press(machine.closeButton);
}

template <class Machine>
bool PlayIfOpen(Driver& play) {
    const Ref<Machine> machine = Scenes::Find<Machine>();
    if (!machine || !IsOpen(*machine)) return false;
    // Overload resolution picks the round for the machine's type. An open machine that takes no
    // input skips the round but still returns true, so the caller does nothing else meanwhile.
    if (machine->canvasGroup->blocksRaycasts) PlayRound(play, *machine);
    play.WaitUntil([&] { return !IsOpen(*machine) || machine->canvasGroup->blocksRaycasts; }, kPatienceSeconds);
    play.Wait(Driver::kReactionSeconds);
    return true;
}

}  // namespace
}  // namespace Arcade

bool PlayOpenMachine(Driver& play) {
    using Arcade::PlayIfOpen;
    return PlayIfOpen<BirdPuzzleCaveInsideCity>(play) || PlayIfOpen<ClimbPuzzleCaveInsideCity>(play) ||
           PlayIfOpen<DuckPuzzleCaveInsideCity>(play) || PlayIfOpen<MolePuzzleCaveInsideCity>(play) ||
           PlayIfOpen<PinballPuzzleCaveInsideCity>(play);
}
