/*
 * Divides the target into square cells and marks those that solid pieces fill. It relies on being
 * asked from front to back: `Expose` first reports where a piece shows through the cells still
 * open, then closes the cells it fills for whatever is asked about later. `Hides` answers the same
 * question for a plain box without marking anything.
 */
#include "Engine/Render/Coverage.h"

namespace {

// Finer cells save more pixels and cost more triangles.
constexpr float kCellsDown = 23;
constexpr float kCellGrain = 16;

enum class Ink { None, Some, Solid };

// Looks at every grid cell the area touches. `Solid` needs all of them to be '#' and the area to
// lie wholly within the grid, so a doubtful cell counts as `Some` and hides nothing.
Ink InkIn(const Piece::Grid& cover, const Rect& area) {
    const glm::ivec2 size(cover.columns, cover.rows);
    const Vec2 toCells = Vec2(size) / cover.area.Size();
    const glm::ivec2 first = glm::floor((area.min - cover.area.min) * toCells);
    const glm::ivec2 end = glm::ceil((area.max - cover.area.min) * toCells);
    bool any = false;
    bool all = first.x >= 0 && first.y >= 0 && end.x <= size.x && end.y <= size.y;
    for (int row = std::max(first.y, 0); row < std::min(end.y, size.y); ++row) {
        for (int column = std::max(first.x, 0); column < std::min(end.x, size.x); ++column) {
            const char cell = cover.cells[row * size.x + column];
            any |= cell != '.';
            all &= cell == '#';
        }
    }
    return !any ? Ink::None : all ? Ink::Solid : Ink::Some;
}

/// A run of cells lengthens the box above it when they are as wide.
void AddRun(std::vector<Rect>& boxes, const Rect& run) {
    // Exact comparison of floats works here because equal edges come from the same cell number
    // times the same cell size.
    const auto above = std::ranges::find_if(boxes, [&](const Rect& box) {
        return box.max.y == run.min.y && box.min.x == run.min.x && box.max.x == run.max.x;
    });
    if (above == boxes.end()) return boxes.push_back(run);
    above->max.y = run.max.y;
}

}  // namespace

// Cells are a multiple of 16 pixels: a height of 1080 gives 1080 / 23 = 46.96, rounded up to 48,
// and 23 rows.
Coverage::Coverage(Vec2 targetSize)
    : cellSize(kCellGrain * std::ceil(targetSize.y / kCellsDown / kCellGrain)),
      cells(glm::ceil(targetSize / cellSize)),
      hidden(cells.x * cells.y) {}

// Rounded outwards and clamped to the grid. A box wholly outside the target yields no cells, and
// `Hides` then returns true.
Coverage::Span Coverage::CellsOf(const Rect& pixels) const {
    const Rect all{Vec2(0), Vec2(cells)};
    return {all.Clamp(glm::floor(pixels.min / cellSize)), all.Clamp(glm::ceil(pixels.max / cellSize))};
}

bool Coverage::Hides(const Rect& pixels) const {
    const auto [first, end] = CellsOf(pixels);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (!hidden[y * cells.x + x]) return false;
        }
    }
    return true;
}

std::vector<Rect> Coverage::Expose(const Piece& piece, const Affine& pictureToPixels, bool solid) {
    const Affine toPicture = pictureToPixels.Inverse();
    const auto box = [&](int left, int right, int y) {
        return Rect{Vec2(left, y) * cellSize, Vec2(right, y + 1) * cellSize};
    };
    const auto [first, end] = CellsOf(pictureToPixels * piece.extent);
    std::vector<Rect> boxes;
    for (int y = first.y; y < end.y; ++y) {
        int runStart = first.x;
        // Runs one step past the last column, where `open` is false without reading `hidden`, so
        // that a run reaching the edge is closed too.
        for (int x = first.x; x <= end.x; ++x) {
            const bool open = x < end.x && !hidden[y * cells.x + x];
            const Ink ink = open ? InkIn(piece.cover, toPicture * box(x, x + 1, y)) : Ink::None;
            // Marked only after the cell was found open, so the piece itself still shows there.
            if (ink == Ink::Solid && solid) hidden[y * cells.x + x] = true;
            if (ink != Ink::None) continue;
            if (runStart < x) AddRun(boxes, box(runStart, x, y));
            runStart = x + 1;
        }
    }
    return boxes;
}
