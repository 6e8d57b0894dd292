#include "Scripts/LVLs/Outro/CutsceneO.h"
#include "Tests/Playtest/Solver.h"

// With `--extras` it stays for the closing picture, until the hint shows.
SOLVER(Outro, CutsceneO::kAchievement) {
    const Ref<CutsceneO> cutscene = Scenes::Find<CutsceneO>();
    if (!play.Extras() || cutscene->pressImage->Alpha() == 1) play.Press(cutscene->CloseButton);
}
