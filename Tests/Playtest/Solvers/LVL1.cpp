#include "Scripts/LVLs/LVL1/WebPuzzleLVL1.h"
#include "Scripts/LVLs/Menu/Intro.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// With `--extras` it goes through every picture; otherwise it closes the story at once.
bool ReadTheIntro(Driver& play) {
    const Ref<Intro> intro = Scenes::Find<Intro>(Search::ActiveOnly);
    if (intro) play.Press(play.Extras() ? intro->skipFrameButton : intro->skipIntroButton);
    return intro;
}

bool TearAStrand(Driver& play) {
    const List<Ref<Node>> strands = Scenes::Find<WebPuzzleLVL1>()->node->Find("Strands")->Children();
    return std::ranges::any_of(strands, [&](const Node* strand) { return play.Press(strand); });
}

}  // namespace

// Each step opens the next and closes itself, so whatever can be used is the thing to use.
SOLVER(LVL1, 0) {
    ReadTheIntro(play) || TearAStrand(play) || play.Use<ActionObject>() || play.Use<ActionObjectBee>();
}
