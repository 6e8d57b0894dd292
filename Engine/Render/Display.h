#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Core/Math.h"

/// A picture read back from the screen, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    /// At a screen point.
    Color At(Vec2 point) const;
    void SavePng(const std::filesystem::path& file) const;
};

/// Draws the loaded scenes into the window.
namespace Display {

void Draw();
/// Draws the game as it is now and reads the picture back.
Screenshot Capture();

/// Of the last frame drawn.
int DrawCalls();
/// The time to blend one full-screen texture on this machine, now.
double MeasureFillMilliseconds();

}  // namespace Display
