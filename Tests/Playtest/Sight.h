#pragma once

#include <optional>

#include "Engine/Engine.h"
#include "Scripts/ActionObject/IActionObject.h"

/// What a player could tell from the screen: where a tap would land on something.
namespace Sight {

/// Far enough inside the window for every device to reach.
bool OnScreen(Vec2 screenPoint);

/// A screen point whose press would reach that node, or something inside it that passes presses on.
std::optional<Vec2> PressPoint(const Node& control);

/// A world point, on the screen, where the cursor would pick that object.
std::optional<Vec2> TapPoint(const Component& object);

/// A world point, on the screen, whose tap takes the hero as far toward `goal` as one tap can.
std::optional<Vec2> WalkPoint(Vec2 goal);

/// A place that the hero can walk to and that puts him inside the zone, as near to `preferred` as there is.
std::optional<Vec2> PlaceInside(const Collider& zone, Vec2 preferred);

}  // namespace Sight
