/*
 * Drives the locomotive by tending its lowest gauge on each step.
 */
#include "Tests/Playtest/Solver.h"
#include "Tests/Playtest/Solvers/CaveInsideLocomotive/Dashboard.h"

SOLVER(CaveInsideLocomotive, 6) {
    TendGauges(play);
}
