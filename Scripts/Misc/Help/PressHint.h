#pragma once

#include "Engine/Engine.h"

/// Asks for a tap, until it is stopped: after each pause the image fades in, presses three times and fades out.
Routine C_PressHint(Ref<Image> pressImage);
