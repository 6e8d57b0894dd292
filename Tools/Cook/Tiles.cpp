#include "Tiles.h"

namespace cook {
namespace {

/// Clear texels kept around the ink, so that filtering fades an edge out before its quad ends.
constexpr int fringe = 2;
constexpr long smallPiece = 200 * 200;
constexpr int cellSize = 64;
/// Larger tiles pack badly.
constexpr int widestTile = 1016, tallestTile = 512;
/// One quad less is worth this many clear texels.
constexpr long quadCost = 2500;

struct Tile {
    Rect area;
    long used = 0;
};

Rect CoveredPart(const Image& image, const Rect& cell) {
    const Rect ink = InkOf(image, cell.Grown(fringe));
    if (ink.Empty()) return {};
    constexpr int mask = texelGrid - 1;
    const Rect wide = ink.Grown(fringe);
    return Rect{wide.left & ~mask, wide.top & ~mask, (wide.right + mask) & ~mask, (wide.bottom + mask) & ~mask}.Within(
        cell);
}

/// Joins the two into the first if that wastes little and touches no third tile.
bool Join(Tile& first, Tile& second, const std::vector<Tile>& all) {
    const Tile both{first.area.Joined(second.area), first.used + second.used};
    if (both.area.Width() > widestTile || both.area.Height() > tallestTile) return false;
    const long added = both.area.Area() - first.area.Area() - second.area.Area();
    if (added > quadCost + both.used / 50 || both.area.Area() - both.used > 2 * quadCost + both.used / 6) return false;
    for (const Tile& other : all)
        if (&other != &first && &other != &second && !other.area.Within(both.area).Empty()) return false;
    first = both;
    second = {};
    return true;
}

}  // namespace

std::vector<Rect> CutTiles(const Image& image, const Rect& limits) {
    const Rect whole = CoveredPart(image, limits);
    if (whole.Empty()) return {};
    if (whole.Area() <= smallPiece && whole.Width() <= widestTile && whole.Height() <= tallestTile) return {whole};

    // Cells join into runs along each band, and runs into tiles. Runs start afresh in each strip so that they line up.
    constexpr int stripWidth = widestTile / cellSize * cellSize;
    std::vector<Rect> result;
    for (int strip = whole.left; strip < whole.right; strip += stripWidth) {
        std::vector<Tile> tiles;
        for (int top = whole.top; top < whole.bottom; top += cellSize) {
            const size_t firstRun = tiles.size();
            for (int left = strip; left < std::min(whole.right, strip + stripWidth); left += cellSize) {
                const Rect part = CoveredPart(image, Rect{left, top, left + cellSize, top + cellSize}.Within(whole));
                if (part.Empty()) continue;
                tiles.push_back({part, part.Area()});
                if (tiles.size() > firstRun + 1 && Join(tiles[tiles.size() - 2], tiles.back(), tiles)) tiles.pop_back();
            }
            for (size_t run = firstRun; run < tiles.size(); ++run)
                for (size_t above = 0; above < firstRun; ++above)
                    if (Join(tiles[above], tiles[run], tiles)) break;
            std::erase_if(tiles, [](const Tile& tile) { return tile.area.Empty(); });
        }
        for (const Tile& tile : tiles) result.push_back(tile.area);
    }
    return result;
}

}  // namespace cook
