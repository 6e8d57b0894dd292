#pragma once

#include "Tests/Playtest/Driver.h"

/// The next useful thing on any journey's dashboard: it restores the lowest gauge, or waits while all are high.
void TendGauges(Driver& play);
