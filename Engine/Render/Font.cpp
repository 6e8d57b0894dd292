/*
 * Renders a fixed set of letters once into a single texture and draws text as quads from it. The
 * atlas is built when text is first measured or drawn. `Width` and `Draw` both walk a line through
 * `ForEachGlyph`, so they agree on decoding, on substitutes and on advances. Glyph measures are in
 * ems, and the caller's transform gives them their size.
 */
#include "Engine/Render/Font.h"
#include "Engine/Core/Log.h"

#include <SDL_ttf.h>

#include <bit>
#include <map>

#include "Engine/Render/Textures.h"

namespace {

constexpr int kEmTexels = 80;
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 512;
// Empty texels around each letter, so that filtering at its edge does not pick up a neighbour.
constexpr int kGutter = 6;
constexpr std::u32string_view kExtraLetters = U"©·×–—‘’“”…";

struct Glyph {
    Rect area;
    Rect uv;
    float advance = 0;
};

Page atlas;
std::map<char32_t, Glyph> glyphs;

/// Copies a letter's coverage as premultiplied white.
void Stamp(const SDL_Surface& letter, SDL_Surface& sheet, glm::ivec2 corner) {
    for (int y = 0; y < letter.h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(letter.pixels) + y * letter.pitch);
        auto* to = static_cast<Uint32*>(sheet.pixels) + (corner.y + y) * sheet.w + corner.x;
        // The letter's alpha is the top byte, and the product repeats it in all four: 0x80 becomes
        // 0x80808080. With four equal bytes the channel order of the sheet does not matter.
        for (int x = 0; x < letter.w; ++x) to[x] = (from[x] >> 24) * 0x01010101u;
    }
}

void BuildAtlas() {
    const List<AssetName> files = Content::Match({"Shared", "*"}, "Fonts", ".otf");
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font =
        files.empty() ? nullptr : TTF_OpenFont((Content::Root() / files[0].File("Fonts", ".otf")).c_str(), kEmTexels);
    // Remembers the failure, so that later text is skipped instead of trying the font and logging
    // again.
    atlas.broken = !font;
    if (!font) return Log::Error("Shared/Fonts holds no font that can be read");

    std::u32string letters(kExtraLetters);
    for (char32_t letter = U' '; letter <= U'~'; ++letter) letters += letter;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kAtlasWidth, kAtlasHeight, 32, SDL_PIXELFORMAT_RGBA32);
    glm::ivec2 corner(kGutter);
    for (const char32_t letter : letters) {
        int left = 0;
        int advance = 0;
        TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, nullptr, &advance);
        Glyph& glyph = glyphs[letter];
        glyph.advance = static_cast<float>(advance) / kEmTexels;
        SDL_Surface* picture = TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255});
        // The entry exists already with its advance, so such a letter still takes up its space.
        if (!picture) continue;
        if (corner.x + picture->w + kGutter > kAtlasWidth) corner = {kGutter, corner.y + picture->h + 2 * kGutter};
        if (corner.y + picture->h < kAtlasHeight) Stamp(*picture, *sheet, corner);

        const Vec2 size(picture->w, picture->h);
        // Half the height lies above zero, which centres the line on y = 0: a picture 96 texels
        // high runs from 0.6 to -0.6 ems. A negative `left` moves the letter back past the pen.
        const Vec2 topLeft(std::min(left, 0), size.y / 2);
        const Vec2 atlasSize(kAtlasWidth, kAtlasHeight);
        glyph.area = {topLeft / float{kEmTexels}, (topLeft + Vec2(size.x, -size.y)) / float{kEmTexels}};
        glyph.uv = {Vec2(corner) / atlasSize, (Vec2(corner) + size) / atlasSize};
        // Rects run from their least corner, which with y up is a letter's foot.
        std::swap(glyph.area.min.y, glyph.area.max.y);
        // Swapped along with the area, so the letter's foot keeps the picture's bottom row and
        // does not turn upside down.
        std::swap(glyph.uv.min.y, glyph.uv.max.y);
        corner.x += picture->w + 2 * kGutter;
        SDL_FreeSurface(picture);
    }
    Textures::Upload(atlas, sheet);
    TTF_CloseFont(font);
}

void ForEachGlyph(std::string_view text, auto visit) {
    if (!atlas.texture && !atlas.broken) BuildAtlas();
    if (atlas.broken) return;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // Decodes UTF-8 by stripping the length bits of the first byte and adding six bits for
        // each following one: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, which is é. Each pass
        // takes at least one byte, so malformed text also comes to an end.
        char32_t letter = lead < 0x80 ? lead : lead & (0x7f >> std::countl_one(lead));
        while (i < text.size() && (text[i] & 0xc0) == 0x80) letter = letter << 6 | (text[i++] & 0x3f);
        // Letters outside the atlas appear as '?', which the range from space to '~' includes.
        visit(glyphs.at(glyphs.contains(letter) ? letter : U'?'));
    }
}

}  // namespace

namespace Font {

float Width(std::string_view line) {
    float width = 0;
    ForEachGlyph(line, [&](const Glyph& glyph) { width += glyph.advance; });
    return width;
}

void Draw(Painter& painter, std::string_view line, const Affine& emsToWorld) {
    float pen = 0;
    ForEachGlyph(line, [&](const Glyph& glyph) {
        // The pen shifts the glyph in ems before `emsToWorld` applies, so the spacing is scaled
        // and turned with the letters.
        painter.DrawQuad(&atlas, glyph.area, glyph.uv, emsToWorld * Affine::Of({pen, 0}));
        pen += glyph.advance;
    });
}

}  // namespace Font
