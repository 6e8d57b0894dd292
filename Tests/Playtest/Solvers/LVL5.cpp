#include "Tests/Playtest/Solver.h"

// A film: there is only watching to do.
SOLVER(LVL5) {
    play.Wait(1);
    play.run.Shot("film");
}
