/*
 * Packs tiles onto a page with a skyline, the depth to which each grid column is filled. PackPage
 * first searches for how many of the leading tiles fit at full width, then packs those again at
 * ever smaller widths and keeps the smallest page.
 */
#include "Packer.h"

#include <numeric>
#include <optional>

namespace cook {
namespace {

/// Tallest first, each tile drops to the highest place where it rests on those before it.
std::optional<PageLayout> Pack(std::span<const Rect> tiles, int width) {
    std::vector<size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(tiles[i].Height(), tiles[i].Width()); });

    PageLayout layout{{}, std::vector<Rect>(tiles.size())};
    // One entry for each texelGrid of width, so tile widths must be multiples of texelGrid.
    std::vector<int> skyline(size_t(width / texelGrid));
    for (const size_t index : order) {
        const int span = tiles[index].Width() / texelGrid;
        int bestColumn = 0, bestTop = largestPage;
        for (int column = 0; column + span <= std::ssize(skyline); ++column) {
            const auto first = skyline.begin() + column;
            // A column level with its left neighbour cannot beat it. For skyline 40 40 8 8 8 and a
            // span of 2, only columns 0 and 2 are measured.
            if (*first >= bestTop || (column > 0 && first[-1] == *first)) continue;
            const int top = *std::max_element(first, first + span);
            if (top < bestTop) bestColumn = column, bestTop = top;
        }
        const Rect place{bestColumn * texelGrid, bestTop, (bestColumn + span) * texelGrid,
                         bestTop + tiles[index].Height()};
        // This also catches a tile wider than the page, as bestTop is then still largestPage.
        if (place.bottom > largestPage) return std::nullopt;
        std::fill_n(skyline.begin() + bestColumn, span, place.bottom);
        layout.places[index] = place;
        layout.page = layout.page.Joined(place);
    }
    return layout;
}

}  // namespace

PageLayout PackPage(std::span<const Rect> tiles) {
    // Takes for granted that there is a first tile and that it fits. All tiles are tried first,
    // then the range is halved: of 10, the tries begin with 10 and 5.
    size_t fitting = 1;
    for (size_t tooMany = tiles.size() + 1, count = tiles.size(); fitting + 1 < tooMany;
         count = (fitting + tooMany) / 2)
        (Pack(tiles.first(count), largestPage) ? fitting : tooMany) = count;

    constexpr int widthStep = 64;
    PageLayout best = Pack(tiles.first(fitting), largestPage).value();
    for (int width = largestPage - widthStep; width > 0; width -= widthStep) {
        std::optional<PageLayout> layout = Pack(tiles.first(fitting), width);
        if (!layout) break;
        if (layout->page.Area() < best.page.Area()) best = std::move(*layout);
    }
    return best;
}

}  // namespace cook
