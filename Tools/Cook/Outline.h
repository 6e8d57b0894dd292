#pragma once

#include "Geometry.h"
#include "Svg.h"

namespace cook {

/// A shape as straight strokes, a list of points for each subpath: close enough to measure and to scatter on.
using Outline = std::vector<std::vector<Point>>;

Outline ReadPath(const Element& element, std::string_view attribute);
/// The outline of a path or a basic shape. Percentages are taken of `view`.
Outline ReadShape(const Element& element, const Box& view);
Matrix ReadTransform(const Element& element, std::string_view attribute);
Box BoundsOf(const Outline& outline, const Matrix& transform = {});

}  // namespace cook
