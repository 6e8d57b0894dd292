#pragma once

#include <string>

#include "Files.h"
#include "Image.h"

namespace cook {

/// Draws SVG elements, given in picture units, over what the image holds.
void DrawMarkup(Image& image, const Raster& raster, const std::string& markup);
Box MeasureMarkup(const std::string& markup);

/// Draws `part` of `source` smoothly stretched over `place`, which is in the target's texels.
void DrawStretched(Image& target, const Box& place, const Image& source, const Rect& part);
void WritePng(const Image& image, const fs::path& path);

}  // namespace cook
