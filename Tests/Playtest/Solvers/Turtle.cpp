/*
 * Brews the tea, solves the lenses and moves through the level, one action per call. Open puzzles
 * are tried first and a puzzle that takes no input is passed over. Then come the exit and the
 * stones, and while the stones' collider is enabled the leaf up is the only other way on. The
 * turtle, the tree hole and the glasses follow after that.
 */
#include "Scripts/LVLs/Turtle/BigPlantTriggerTurtle.h"
#include "Scripts/LVLs/Turtle/ExitTriggerTurtle.h"
#include "Scripts/LVLs/Turtle/LeafUpTriggerTurtle.h"
#include "Scripts/LVLs/Turtle/OverlayTriggersTurtle.h"
#include "Scripts/LVLs/Turtle/StonePlantTriggerTurtle.h"
#include "Tests/Playtest/Solver.h"
#include "Tests/Support/LensSearch.h"

namespace {

/// How far beneath the marker its dashed line lies. Tea that is stopped there settles on the marker.
constexpr float kStopLine = 66;

/// Starts the item if it is idle, and otherwise stops it a reaction after there is enough.
bool PourUntil(Driver& play, const Node* item, const bool& isPouring, const std::function<bool()>& enough) {
    if (!play.CanPress(item)) return false;
    if (isPouring) {
        // isPouring refers to the puzzle's own flag, so the wait sees a stop made by the game. If
        // neither happens in 3 seconds the call still counts as a move, and the item is left
        // pouring for the next one.
        if (!play.WaitUntil([&] { return enough() || !isPouring; }, 3)) return play.run.Note("pour"), true;
        play.Wait(Driver::kReactionSeconds);
    }
    return play.Press(item);
}

bool BrewTea(Driver& play) {
    const TeaPuzzleTurtle& tea = *Scenes::Find<TeaPuzzleTurtle>();
    if (!tea.canvasGroup->blocksRaycasts) return false;
    // The jar is stopped one layer early: for a target of 3, once the index is 2.
    const auto lastLayer = [&] { return tea.teaLayerIndex >= tea.target - 1; };
    // For a target of 300 the pour is stopped from level 234 on.
    const auto atTheLine = [&] { return tea.Level() >= tea.target - kStopLine; };
    const auto sweeten = [&](const Node* item) { return !tea.isThirdItemAction && play.Press(item); };
    // The first item that can be pressed is the one worked, so the list may name the whole recipe
    // at once.
    return PourUntil(play, tea.jarT, tea.isFirstItemAction, lastLayer) ||
           PourUntil(play, tea.teaPotT, tea.isSecondItemAction, atTheLine) ||
           PourUntil(play, tea.jugT, tea.isSecondItemAction, atTheLine) || sweeten(tea.honeyPotT->Find("Pot")) ||
           sweeten(tea.caramelT);
}

bool TurnALensRing(Driver& play) {
    const GlassesPuzzleTurtle& glasses = *Scenes::Find<GlassesPuzzleTurtle>();
    if (!glasses.canvasGroup->blocksRaycasts) return false;
    LensPlaces places;
    for (const Ref<Node> lens : glasses.winGlassTList) places.push_back(lens->Parent());
    // The shortest solution is searched again for every turn and its first press is used; value()
    // takes it that one exists.
    const List<int> presses = ShortestPresses(glasses, places).value();
    // A deal that begins solved is only noticed after a turn.
    return play.Press(glasses.buttonsT->Child(presses.empty() ? 0 : presses[0]));
}

bool RideLeaf(Driver& play, const char* name) {
    return play.Use(Scenes::FindNode(name)->GetInChildren<LeafUpTriggerTurtle>());
}

}  // namespace

SOLVER(Turtle) {
    if (BrewTea(play) || TurnALensRing(play) || play.Use<ExitTriggerTurtle>()) return;
    if (play.Use<StonePlantTriggerTurtle>() || RideLeaf(play, "LeafDown") || play.Visit<BigPlantTriggerTurtle>())
        return;

    // The collider asked is on the parent of the trigger, not on the trigger itself.
    const Ref<Collider> stones = Scenes::Find<StonePlantTriggerTurtle>()->node->Parent()->Get<Collider>();
    if (stones->Enabled()) return void(RideLeaf(play, "LeafUp"));
    if (play.Use<TeaPuzzleTriggerTurtle>() || play.Visit<TreeHoleTriggerTurtle>()) return;

    const Ref<TurtleTriggerTurtle> turtle = Scenes::Find<TurtleTriggerTurtle>();
    // The glasses are left for later while the turtle has a target or the tree hole has no glasses
    // set.
    if (turtle->targetTransform || !turtle->treeHoleTrigger->isGlasses) return void(play.Use(turtle));
    play.Use<TreeHoleTriggerTurtle>() || play.Use<GlassesPuzzleTriggerTurtle>();
}
