#pragma once

#include "Engine/Engine.h"

/// Where the hero announces that a script has taken him over or given him back.
struct GameEventManager {
    static inline Event<> OnPlayerFrized;
    static inline Event<> OnPlayerUnFrized;

    static void PlayerFrized() { OnPlayerFrized(); }
    static void PlayerUnFrized() { OnPlayerUnFrized(); }
};
