/*
 * Cooks a drawing into pieces whose texels are cut into tiles and packed on shared pages, then
 * writes the index text or puts the picture together again. Each piece is painted on its own into
 * its own slot, which yields quads without a page and a matching list of cuttings. Packing follows
 * once all pieces are done, fills in where each quad lies and releases the cuttings. The quads and
 * cuttings of a piece must therefore stay in the same order until then.
 */
#include "Sheet.h"

#include <sstream>

#include "Packer.h"
#include "Painter.h"
#include "Parallel.h"
#include "Rasteriser.h"
#include "Tiles.h"

namespace cook {
namespace {

/// A quad's texels with their gutter, waiting for a place on a page.
using Cutting = Image;

/// Lets the game skip what lies behind a large piece. Each cell counts the texels that filtering may mix into it.
void MapCover(const Image& image, const Raster& raster, double resolution, CookedPiece& cooked) {
    constexpr double cellSize = 20, leastArea = 400 * 400;
    if (cooked.bounds.Width() * cooked.bounds.Height() < leastArea) return;
    // The cell side in texels, cut to a whole number: a resolution of 1.5 gives 30, and a very low
    // one still gives 2.
    const int cell = std::max(2, int(cellSize * resolution));
    const Rect& area = image.area;
    // Rounded up so that the cells reach past the image rather than stop short: 50 texels in cells
    // of 20 take 3 cells, the last one hanging 10 over.
    cooked.cover = Plane<char>({0, 0, (area.Width() + cell - 1) / cell, (area.Height() + cell - 1) / cell});
    const auto texelsOf = [&](const Rect& cells) {
        return Rect{area.left + cells.left * cell, area.top + cells.top * cell, area.left + cells.right * cell,
                    area.top + cells.bottom * cell};
    };
    cooked.coverPlace = raster.InPicture(texelsOf(cooked.cover.area));
    ForEachTexel(cooked.cover.area, [&](int column, int row) {
        const Rect texels = texelsOf({column, row, column + 1, row + 1});
        // A cell that hangs over the edge starts from 0, so it can never be called solid.
        unsigned least = texels.right > area.right || texels.bottom > area.bottom ? 0 : 255, most = 0;
        ForEachTexel(texels.Grown(texelGrid), [&](int x, int y) {
            least = std::min(least, AlphaOf(image.Clamped(x, y)));
            most = std::max(most, AlphaOf(image.Clamped(x, y)));
        });
        cooked.cover.At(column, row) = least == 255 ? '#' : most > 0 ? '+' : '.';
    });
}

// Fills in `cooked` and returns one cutting for each of its quads, in the same order.
std::vector<Cutting> CookPiece(const Piece& piece, const Box& view, CookedPiece& cooked) {
    const Point pivot = piece.pivot;
    cooked = {piece.name, piece.parent, pivot, {pivot.x, pivot.y, pivot.x, pivot.y}, {}, {}};
    // A piece without content keeps its name, parent and pivot, with bounds shrunk to the pivot
    // and no quads.
    if (piece.content.bounds.Void()) return {};

    const Raster raster(view, piece.look.resolution);
    Painting painting = Paint(piece, raster);
    cooked.bounds = piece.content.bounds;
    cooked.hit = std::move(painting.hit);
    MapCover(painting.image, raster, piece.look.resolution, cooked);
    std::vector<Cutting> cuttings;
    for (const Rect& tile : CutTiles(painting.image, raster.area)) {
        // The page and texels are placeholders until FillPages sets them.
        cooked.quads.push_back({0, raster.InPicture(tile), {}});
        Cutting& cutting = cuttings.emplace_back(tile.Grown(texelGrid));
        ForEachTexel(cutting.area, [&](int x, int y) { cutting.At(x, y) = painting.image.Clamped(x, y); });
    }
    return cuttings;
}

// `sizes` and `waiting` run in step, across all pieces. The stored pointers hold because neither
// the quads nor the cuttings grow any more.
void FillPages(Sheet& sheet, std::vector<std::vector<Cutting>>& cuttingsByPiece) {
    std::vector<Rect> sizes;
    std::vector<std::pair<Quad*, Cutting*>> waiting;
    for (size_t piece = 0; piece < sheet.pieces.size(); ++piece)
        for (size_t i = 0; i < cuttingsByPiece[piece].size(); ++i) {
            sizes.push_back(cuttingsByPiece[piece][i].area);
            waiting.emplace_back(&sheet.pieces[piece].quads[i], &cuttingsByPiece[piece][i]);
        }
    for (size_t next = 0; next < waiting.size();) {
        // The places answer to the front of the remaining list, in order, and whatever did not fit
        // goes on to the next page. Each layout must place at least one, or the loop would not
        // end.
        const PageLayout layout = PackPage(std::span(sizes).subspan(next));
        Image& page = sheet.pages.emplace_back(layout.page);
        for (const Rect& place : layout.places) {
            const auto [quad, cutting] = waiting[next++];
            quad->page = sheet.pages.size() - 1;
            // The place includes the gutter; the quad shows only what is inside it.
            quad->texels = place.Grown(-texelGrid);
            // Moving the area without touching the values lets both images be addressed with page
            // coordinates. It relies on the place being as large as the cutting.
            cutting->area = place;
            for (int y = place.top; y < place.bottom; ++y)
                std::copy_n(&cutting->At(place.left, y), place.Width(), &page.At(place.left, y));
            *cutting = {};
        }
    }
}

/// Rounded, so that neighbouring quads print the very same edge.
double Tidy(double value) {
    // Steps of 1/1024 turn 0.3 into 307/1024, about 0.2998. Adding 0. turns a negative zero into a
    // plain one, so "-0" is not printed.
    return std::round(value * 1024) / 1024 + 0.;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << Tidy(box.left) << ' ' << Tidy(box.top) << ' ' << Tidy(box.right) << ' ' << Tidy(box.bottom);
}

}  // namespace

Sheet CookSheet(const fs::path& svg) {
    const Drawing drawing(svg);
    Sheet sheet{drawing.view, std::vector<CookedPiece>(drawing.pieces.size()), {}, {}};
    for (const auto& [path, file] : drawing.library.Files()) sheet.sources[path] = file->hash;
    std::vector<std::vector<Cutting>> cuttings(drawing.pieces.size());
    // The vectors have their full size beforehand and each task writes only to index i, so the
    // tasks need no lock.
    ParallelFor(drawing.pieces.size(), [&](size_t i) {
        try {
            // A PictureError already names its file and line. Any other error is blamed on the
            // piece's element to gain them.
            cuttings[i] = CookPiece(drawing.pieces[i], drawing.view, sheet.pieces[i]);
        } catch (const PictureError&) {
            throw;
        } catch (const std::exception& error) {
            drawing.pieces[i].element->Fail(error.what());
        }
    });
    // Packing in piece order keeps the pages independent of which task finished first.
    FillPages(sheet, cuttings);
    return sheet;
}

std::string PageFile(const std::string& sheetName, size_t page) {
    return sheetName + "." + std::to_string(page) + ".qoi";
}

std::string IndexOf(const Sheet& sheet, const std::string& sheetName) {
    std::ostringstream out;
    out.precision(8);
    for (size_t i = 0; i < sheet.pages.size(); ++i)
        out << "page " << PageFile(sheetName, i) << ' ' << sheet.pages[i].area.Width() << ' '
            << sheet.pages[i].area.Height() << '\n';
    // Quad, cover and hit lines carry no piece name: they belong to the piece line before them.
    for (const CookedPiece& piece : sheet.pieces) {
        out << "piece " << piece.name << ' ' << piece.parent << ' ' << Tidy(piece.pivot.x) << ' ' << Tidy(piece.pivot.y)
            << ' ' << piece.bounds << '\n';
        for (const auto& [page, place, texels] : piece.quads)
            out << "quad " << page << ' ' << place << ' ' << texels.left << ' ' << texels.top << ' ' << texels.right
                << ' ' << texels.bottom << '\n';
        if (const Plane<char>& cover = piece.cover; !cover.area.Empty())
            out << "cover " << piece.coverPlace << ' ' << cover.area.Width() << ' ' << cover.area.Height() << ' '
                << std::string_view(cover.values.data(), cover.values.size()) << '\n';
        if (piece.hit.area.Empty()) continue;
        out << "hit " << piece.hit.area.Width() << ' ' << piece.hit.area.Height() << ' ';
        // One hex digit keeps the upper four bits of the alpha: 200 becomes 12, written as c.
        for (const uint8_t alpha : piece.hit.values) out << "0123456789abcdef"[alpha >> 4];
        out << '\n';
    }
    return out.str();
}

Image Compose(const Sheet& sheet, int width) {
    constexpr Texel midGrey = 0xff808080;
    // The height follows the view's proportions: a view of 1920 by 1080 at width 960 has scale 0.5
    // and height 540.
    const double scale = width / sheet.view.Width();
    const Matrix toImage = Matrix::Scale(scale, scale) * Matrix::Move({-sheet.view.left, -sheet.view.top});
    Image image({0, 0, width, std::max(1, int(std::lround(sheet.view.Height() * scale)))}, midGrey);
    // Later pieces are drawn over earlier ones.
    for (const CookedPiece& piece : sheet.pieces)
        for (const Quad& quad : piece.quads)
            DrawStretched(image, toImage.Around(quad.place), sheet.pages[quad.page], quad.texels);
    return image;
}

}  // namespace cook
