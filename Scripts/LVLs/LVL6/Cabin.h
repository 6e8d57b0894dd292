#pragma once

#include "Scripts/Game.h"

/// What getting into the crane's cabin and getting out of it have in common.
namespace Cabin {

/// Sorting orders. Inside lies between the cabin's back wall and its front.
inline constexpr int kHeroOutside = 0;
inline constexpr int kHeroInside = -13;
inline constexpr int kBeeOutside = 1;
inline constexpr int kBeeInside = -15;

inline constexpr float kFlightSeconds = 3;

/// Her way in or out swings wide to the left. Halfway she is clear of the cabin, and turns.
inline Routine C_BeeFlight(Ref<Bee> bee, Vec2 endPos) {
    constexpr float kSwing = -10;
    return bee->C_CurvedMoveTowards(endPos, Vec2(1, 0), kSwing, kFlightSeconds);
}

}  // namespace Cabin
