#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"

/// Paints what a camera sees, back to front: sorted renderers and groups, masks, lighting and canvases.
void PaintScene(const Camera& camera, Painter& painter);
