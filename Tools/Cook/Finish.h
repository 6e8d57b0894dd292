#pragma once

#include "Image.h"

namespace cook {

/// How far, in picture units, the tear and shadow of `size` reach beyond a sheet, and how far a blur does.
double PaperReach(double size);
double BlurReach(double blur);

/// Makes every edge waver as if cut by hand. Sheets with the same `pattern` waver alike, so they still meet.
void Tear(Image& image, const Raster& raster, double size, int pattern);
void AddGrain(Image& image, const Raster& raster);

enum class ShadowFalls { Everywhere, OnPaperOnly };
/// Darkens `ground` with the shadow of what is solid in `sheet`.
void CastShadow(Image& ground, const Image& sheet, const Raster& raster, double size, ShadowFalls falls);

}  // namespace cook
