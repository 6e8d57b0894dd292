#pragma once

#include <functional>

#include "Engine/Core/Data.h"

/// Reads one control of a device: a position or a direction, or a button as 0 or 1 in x.
using Control = std::function<Vec2()>;

/// The control that a binding names. Those of pens and XR controllers always read 0: there are no such devices.
Control BindControl(const Data& binding);
