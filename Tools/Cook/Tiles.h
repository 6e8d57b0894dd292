#pragma once

#include "Image.h"

namespace cook {

/// A few rectangles on the texel grid, within `limits`, that never overlap and cover all that shows in the image.
std::vector<Rect> CutTiles(const Image& image, const Rect& limits);

}  // namespace cook
