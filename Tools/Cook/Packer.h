#pragma once

#include <span>
#include <vector>

#include "Geometry.h"

namespace cook {

inline constexpr int largestPage = 2048;

/// Where some tiles lie on one page.
struct PageLayout {
    Rect page;
    std::vector<Rect> places;
};

/// Lays out as many of the first tiles as fit one page, on the smallest page found. Only the tiles' sizes count.
PageLayout PackPage(std::span<const Rect> tiles);

}  // namespace cook
