#pragma once

#include "Drawing.h"
#include "Image.h"

namespace cook {

struct Painting {
    Image image;  ///< Ends in clear texels, except where the viewBox crops it.
    Mask hit;     ///< The highest alpha in each cell of a coarse grid over the piece's bounds.
};

/// Draws a piece and gives it its finish.
Painting Paint(const Piece& piece, const Raster& raster);

}  // namespace cook
