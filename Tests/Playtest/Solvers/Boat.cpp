/*
 * Plays the boat ride by leaving each step to the shared gauge keeper.
 */
#include "Tests/Playtest/Solver.h"
#include "Tests/Playtest/Solvers/CaveInsideLocomotive/Dashboard.h"

SOLVER(Boat) {
    TendGauges(play);
}
