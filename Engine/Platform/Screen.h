#pragma once

#include "Engine/Core/Math.h"

/// The window. Screen points are drawable pixels from its lower left corner.
namespace Screen {

Vec2 Size();
/// Between screen points and the window's own coordinates, which run from the top left and differ under high DPI.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

bool FullScreen();
/// Full screen uses the desktop's own resolution.
void SetFullScreen(bool fullScreen);
/// Of the display's current mode; 0 when unknown.
int RefreshRate();

void ShowPointer(bool visible);
void ConfinePointer(bool confined);
void WarpPointer(Vec2 screenPoint);

}  // namespace Screen
