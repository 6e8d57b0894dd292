#pragma once

#include "Tests/Playtest/Driver.h"

/// Plays a decent round of whichever runner, whack-a-mole or pinball is open, and leaves it. False when none is open.
bool PlayOpenMachine(Driver& play);
