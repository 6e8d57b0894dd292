#include "Scripts/LVLs/CaveInside/Puzzle/Door/KeyDoorPuzzleCaveInside.h"
#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// Goes on to the pattern's next point that is still free. A trace that began wrong is finished, and so wiped.
bool TraceALine(Driver& play) {
    for (const KeyLightPuzzleCaveInside* dial : Scenes::FindAll<KeyLightPuzzleCaveInside>()) {
        if (!play.CanPress(dial->node)) continue;
        for (const int point : dial->winPontIndexList) {
            if (dial->actvePointList.Contains(point)) continue;
            return play.Drag(dial->node, ScreenPosition(*dial->pointsT->Child(point)));
        }
    }
    return false;
}

bool FitAKey(Driver& play) {
    for (const KeyDoorPuzzleCaveInside* key : Scenes::FindAll<KeyDoorPuzzleCaveInside>()) {
        if (key->isWin || !key->screw || !play.Grab(key->node)) continue;
        const Node& screw = *key->screw->node;
        play.Glide(Camera::Main()->WorldToScreen(screw.Parent()->ToWorld(screw.LocalPosition() - key->kHeadOffset)));
        play.Wait(Driver::kReactionSeconds);
        play.Release();
        return true;
    }
    return false;
}

/// Leads the handles round, a third of a turn ahead of them.
bool WindOutAScrew(Driver& play) {
    constexpr float kLeadDegrees = 120;
    constexpr float kRadius = 300;
    constexpr float kLongestWinding = 20;
    for (const ScrewDoorPuzzleCaveInside* screw : Scenes::FindAll<ScrewDoorPuzzleCaveInside>()) {
        if (!screw->isActive || !play.Grab(screw->node)) continue;
        const Vec2 ahead = Heading(kLeadDegrees * static_cast<float>(screw->direct) - 90) * kRadius;
        play.WaitUntil(
            [&] {
                play.hands.AimAt(Camera::Main()->WorldToScreen(screw->node->ToWorld(ahead)));
                return !screw->isActive;
            },
            kLongestWinding);
        play.hands.ReleaseAll();
        play.Wait(Driver::kReactionSeconds);
        return true;
    }
    return false;
}

}  // namespace

// Each step opens the next and closes itself. The bonus lies on the lower floor.
SOLVER(CaveInside, 16) {
    if (TraceALine(play) || WindOutAScrew(play) || FitAKey(play)) return;
    const Ref<BonusCaveInside> bonus = Scenes::Find<BonusCaveInside>();
    (bonus->isLight && play.TakeBonus(bonus)) || play.Use<ActionObjectBee>();
}
