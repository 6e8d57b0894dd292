#pragma once

#include <string_view>

#include "Engine/Render/Painter.h"

/// The game's one typeface, the font file in Content/Shared/Fonts. Sizes are in ems, with y up.
namespace Font {

inline constexpr float kLineHeight = 1.2f;

float Width(std::string_view line);
/// Draws UTF-8 text from x = 0, centred on y = 0.
void Draw(Painter& painter, std::string_view line, const Affine& emsToWorld);

}  // namespace Font
