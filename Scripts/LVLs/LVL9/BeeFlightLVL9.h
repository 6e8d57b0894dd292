#pragma once

#include "Scripts/Game.h"

/// The errands of the bee in this level.
namespace BeeFlightLVL9 {

/// Where the bee must go for its body, wherever its bobbing has stopped, to hover just above `place`.
inline Vec2 HoverPoint(const Node& place, const Node& beeSAT) {
    constexpr float kHoverHeight = 0.35f;
    return place.Position() - Vec2(0, beeSAT.LocalPosition().y - kHoverHeight);
}

inline Routine C_FlyTo(const Node& place, const Node& beeSAT) {
    constexpr float kBulge = 3;
    constexpr float kSeconds = 3;
    return Bee::Instance->C_CurvedMoveTowards(HoverPoint(place, beeSAT), Vec2(0, 1), kBulge, kSeconds);
}

}  // namespace BeeFlightLVL9
