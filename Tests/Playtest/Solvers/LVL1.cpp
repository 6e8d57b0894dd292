#include "Scripts/LVLs/LVL1/WebPuzzleLVL1.h"
#include "Tests/Playtest/Solver.h"

namespace {

bool TearAStrand(Driver& play) {
    const List<Ref<Node>> strands = Scenes::Find<WebPuzzleLVL1>()->node->Find("Strands")->Children();
    return std::ranges::any_of(strands, [&](const Node* strand) { return play.Press(strand); });
}

}  // namespace

// Each step opens the next and closes itself, so whatever can be used is the thing to use.
SOLVER(LVL1, 0) {
    TearAStrand(play) || play.Use<ActionObject>() || play.Use<ActionObjectBee>();
}
