#pragma once

#include "Tests/Playtest/Settings.h"

/// Plays a scene through with its extras and prints a line of JSON; docs/playtest.md explains the figures.
void Bench(Settings settings, const std::string& scene);
