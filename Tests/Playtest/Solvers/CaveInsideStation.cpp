/*
 * Leaves the station through its exit, the only step here.
 */
#include "Scripts/LVLs/ExitTrigger.h"
#include "Tests/Playtest/Solver.h"

SOLVER(CaveInsideStation) {
    play.Use<ExitTrigger>();
}
