/*
 * Paints a piece into an image and a coarse hit grid. DrawMarks gathers plain shapes into batches
 * of markup and gives each other mark an image of its own, calling itself for the marks inside.
 * Paint then adds the finish to the whole, in an order that decides what each effect acts on.
 */
#include "Painter.h"

#include <utility>

#include "Finish.h"
#include "Rasteriser.h"

namespace cook {
namespace {

constexpr int hitCells = 48;
// At four bytes a texel this is 480 MB for one image, and painting may need several at once.
constexpr long mostTexels = 120'000'000;
constexpr int longestSide = 32'000;
/// The XML parser refuses very long documents.
constexpr size_t batchBytes = 1'000'000;

void Draw(Image& image, const Raster& raster, const Markup& markup) {
    if (markup.text.empty()) return;
    std::string text = "<defs>";
    // `needs` is a set, so a definition shared by many shapes is written once.
    for (const std::string* definition : markup.needs) text += *definition;
    DrawMarkup(image, raster, text + "</defs>" + markup.text);
}

/// Draws the marks of a layer. A sheet's shadow stays on the paper when that paper will cast one for both.
void DrawMarks(Image& image, const Raster& raster, const Mark& layer, ShadowFalls falls) {
    Markup batch;
    const auto flush = [&] { Draw(image, raster, std::exchange(batch, {})); };
    int sheets = 0;
    for (const Mark& mark : layer.marks) {
        const Rect area = raster.Covering(mark.reach);
        // The extra texel at each side leaves room for soft edges; marks that miss the image are
        // skipped.
        if (area.Empty() || area.Grown(1).Within(image.area).Empty()) continue;
        if (!mark.shape.text.empty()) {
            batch.text += mark.shape.text;
            batch.needs.insert(mark.shape.needs.begin(), mark.shape.needs.end());
            if (batch.text.size() > batchBytes) flush();
            continue;
        }
        // Shapes gathered so far lie below this mark, so they must be drawn before it.
        flush();
        Image own(area.Grown(1).Within(image.area));
        DrawMarks(own, raster, mark, mark.paper > 0 ? ShadowFalls::OnPaperOnly : ShadowFalls::Everywhere);
        if (!mark.stencil.text.empty()) {
            Image stencil(own.area);
            Draw(stencil, raster, mark.stencil);
            // Both images have the same area, so their values pair up by position. Where the
            // stencil is clear, the mark vanishes.
            std::ranges::transform(own.values, stencil.values, own.values.begin(),
                                   [](Texel texel, Texel cover) { return Faded(texel, AlphaOf(cover)); });
        }
        Blur(own, mark.blur * raster.resolution);
        Fade(own, mark.opacity);
        if (mark.paper > 0) {
            // Comes after the blur, which therefore does not soften the torn edge. Sheets count
            // from 1, as Paint passes 0 for the piece itself.
            Tear(own, raster, mark.paper, ++sheets);
            // The shadow goes straight onto the image, before the sheet that covers it.
            CastShadow(image, own, raster, mark.paper, falls);
        }
        DrawOver(image, own);
    }
    flush();
}

Mask HitGrid(const Image& image, const Rect& shapes, const Box& bounds) {
    // The longer side gets 48 cells and the other as many as keep them about square: bounds of 96
    // by 30 give cells of 2, so 48 by 15. The floor of 1 avoids a division by zero.
    const double cell = std::max({bounds.Width(), bounds.Height(), 1.}) / hitCells;
    const int columns = std::max(1, int(std::lround(bounds.Width() / cell))),
              rows = std::max(1, int(std::lround(bounds.Height() / cell)));
    Mask grid({0, 0, columns, rows});
    ForEachTexel(grid.area, [&](int column, int row) {
        // Starts round down and ends round up, so no texel falls between cells. With 100 texels in
        // 48 columns, column 0 covers 0 to 3 and column 1 covers 2 to 5.
        const Rect texels{shapes.left + shapes.Width() * column / columns, shapes.top + shapes.Height() * row / rows,
                          shapes.left + (shapes.Width() * (column + 1) + columns - 1) / columns,
                          shapes.top + (shapes.Height() * (row + 1) + rows - 1) / rows};
        Texel highest = 0;
        // Alpha is the top byte, so the greatest texel also has the greatest alpha.
        ForEachTexel(texels.Within(image.area), [&](int x, int y) { highest = std::max(highest, image.At(x, y)); });
        grid.At(column, row) = uint8_t(AlphaOf(highest));
    });
    return grid;
}

}  // namespace

Painting Paint(const Piece& piece, const Raster& raster) {
    const Look& look = piece.look;
    const double paper = look.finish == Finish::Paper ? look.shadow : 0;
    const Rect reach = raster.Covering(piece.content.reach.Grown(PaperReach(paper) + BlurReach(look.blur)));
    const Rect area = reach.Grown(texelGrid).Within(raster.area);
    if (area.Area() > mostTexels || std::max(area.Width(), area.Height()) > longestSide)
        piece.element->Fail("this piece is too large: lower its data-res");

    Image image(area);
    DrawMarks(image, raster, piece.content, paper > 0 ? ShadowFalls::OnPaperOnly : ShadowFalls::Everywhere);
    // Taken before the finish, so torn edges, grain, shadow, blur and opacity do not change what
    // can be hit.
    Mask hit = HitGrid(image, raster.Covering(piece.content.bounds), piece.content.bounds);
    Tear(image, raster, paper, 0);
    if (look.finish != Finish::Plain) AddGrain(image, raster);
    if (paper > 0 && piece.opacity == 1) {
        // The shadow needs a ground of its own, since it must end up beneath the finished image.
        Image ground(area);
        CastShadow(ground, image, raster, paper, ShadowFalls::Everywhere);
        DrawOver(ground, image);
        image = std::move(ground);
    }
    Blur(image, look.blur * raster.resolution);
    Fade(image, piece.opacity);
    return {std::move(image), std::move(hit)};
}

}  // namespace cook
