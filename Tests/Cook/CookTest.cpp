/*
 * Tests the cooker from SVG text to finished sheets. The fixture writes small drawings into a
 * content tree of its own; some tests cook one drawing in memory and look at its index, quads or
 * composed texels, while others run CookContent over the tree and check the report and the files.
 * Coordinates in the drawings are chosen so that the expected numbers can be worked out by hand.
 */
#include "Cook/Cook.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <span>

#include "Cook/Sheet.h"

namespace cook {
namespace {

// Alpha is the top byte, then red, green and blue. Grey is what the tests expect where nothing is
// drawn.
constexpr Texel red = 0xffff0000, blue = 0xff0000ff, grey = 0xff808080;

class CookTest : public testing::Test {
protected:
    // Tests in one process share the root, so each has to leave it empty for the next.
    void TearDown() override { fs::remove_all(root); }

    fs::path Write(const std::string& name, const std::string& body) const {
        const fs::path path = content / "Wood/Art" / (name + ".svg");
        ReplaceFile(path, "<svg viewBox='0 0 1200 600' data-finish='plain'>" + body + "</svg>");
        return path;
    }
    Sheet Cooked(const std::string& body) const { return CookSheet(Write("scene", body)); }
    // As wide as the viewBox, so one texel is one unit and At takes the drawing's own coordinates.
    Image Flat(const std::string& body) const { return Compose(Cooked(body), 1200); }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path root = fs::temp_directory_path() / ("quorin-cook-" + std::to_string(getpid()));
    const fs::path content = root / "Content", out = root / "cooked";
};

TEST_F(CookTest, PiecesGetTheirOrderParentPivotAndBounds) {
    std::istringstream index(IndexOf(Cooked(R"svg(
        <g transform="translate(100 100)"><g id="body">
          <g id="tail" transform="scale(2)" data-pivot="5 10"><path d="M0 0a10 10 0 0 0 20 0z"/></g>
          <rect width="40" height="20"/>
          <g id="hand" transform="translate(7 8)"/>
        </g></g>
        <use id="twin" href="#body" x="-20" y="300"/>)svg"),
                                     "scene"));
    std::vector<std::string> pieces;
    for (std::string line; std::getline(index, line);)
        if (line.starts_with("piece")) pieces.push_back(line);
    // After the name and parent come the pivot and the bounds. The tail's pivot is 100 + 2 * 5 and
    // 100 + 2 * 10, so 110 120; the body gives none and gets the centre of its bounds, 120 110.
    // The empty hand has bounds of no size. The twin is a single piece placed at -20 300, and its
    // bounds are cut off at the left edge, 0.
    EXPECT_EQ(pieces, (std::vector<std::string>{
                          "piece tail body 110 120 100 100 140 120", "piece body - 120 110 100 100 140 120",
                          "piece hand body 107 108 107 108 107 108", "piece twin - -20 300 0 300 20 320"}));
}

TEST_F(CookTest, AncestorsAndOtherFilesReachAPiece) {
    Write("kit", R"svg(<defs><linearGradient id="ink"><stop stop-color="blue"/></linearGradient>
        <rect id="tile" width="50" height="50" fill="url(#ink)"/></defs>)svg");
    const Image image = Flat(R"svg(
        <linearGradient id="ink"><stop stop-color="red"/></linearGradient><clipPath id="left"><rect width="100" height="600"/></clipPath>
        <g fill="url(#ink)" clip-path="url(#left)"><g id="a"><rect width="200" height="200"/><use href="kit.svg#tile"/></g></g>
        <g opacity=".5"><g id="b"><rect x="300" width="50" height="50"/></g></g>)svg");
    // Both files define "ink": the tile has to take the one from its own file, and the rectangle
    // the one from the scene.
    EXPECT_EQ(image.At(25, 25), blue);
    EXPECT_EQ(image.At(75, 75), red);
    // Inside the rectangle but beyond the ancestor's clip, which ends at 100.
    EXPECT_EQ(image.At(150, 75), grey);
    // Black at the ancestor's opacity of .5 over grey: 0x80 halves to 0x40.
    EXPECT_EQ(image.At(325, 25), 0xff404040);
}

TEST_F(CookTest, OnlySolidPaperCastsAShadow) {
    const Image image = Flat(R"svg(<g id="a" data-finish="paper"><rect x="100" y="100" width="99" height="100"/>
          <rect x="300" y="100" width="99" height="100" opacity=".8"/></g>
        <g id="b" fill="red"><rect y="300" width="1200" height="300"/>
          <g data-repeat="2" data-step="translate(200)" data-paper=""><rect x="100" y="400" width="99" height="100"/></g></g>)svg");
    // Just below the rectangle, which ends at 200. Both values are opaque greys, so a smaller
    // number is a darker one.
    EXPECT_LT(image.At(150, 204), grey);
    EXPECT_EQ(image.At(350, 204), grey);
    // Below the copy that the repeat puts at 300 to 399. Green and blue are 0 already, so a
    // smaller number means less red.
    EXPECT_LT(image.At(350, 503), red);
    // Between the two copies, clear of both.
    EXPECT_EQ(image.At(250, 503), red);
}

TEST_F(CookTest, LargePiecesSkipWhatIsClearAndShowNoSeams) {
    const Sheet sheet = Cooked(
        R"svg(<g id="frame" data-res=".93"><path d="M0 0H1200V600H1100V90H100V600H0Z" fill="red" opacity=".5"/></g>)svg");
    double covered = 0;
    for (const Quad& quad : sheet.pieces[0].quads) {
        covered += quad.place.Width() * quad.place.Height();
        // The OR keeps any low bit that one of the edges has set, so one remainder checks all four
        // when the grid is a power of two.
        EXPECT_EQ((quad.texels.left | quad.texels.top | quad.texels.right | quad.texels.bottom) % texelGrid, 0);
    }
    // The frame itself fills 1200 * 90 + 2 * 100 * 510 = 210000 units, about 29% of the viewBox;
    // the limit leaves some room for tiles that are partly clear.
    EXPECT_LT(covered, 1200 * 600 * .4);
    EXPECT_LE(sheet.pieces[0].quads.size(), 8u);

    // Enlarged and half clear, a gap, an overlap or a wrong gutter would each show, at the viewBox too.
    const Image image = Compose(sheet, 2400);
    int wrong = 0;
    // At twice the size the bars are 180 and 200 texels wide; stopping 10 short keeps their soft
    // inner edges out of the count.
    for (const Rect bar : {Rect{0, 0, 2400, 170}, Rect{0, 0, 190, 1200}, Rect{2210, 0, 2400, 1200}})
        ForEachTexel(bar, [&](int x, int y) { wrong += image.At(x, y) != image.At(50, 50); });
    EXPECT_EQ(wrong, 0);
    // Without this, a frame that was not drawn at all would pass as seamless.
    EXPECT_NE(image.At(50, 50), grey);
}

TEST_F(CookTest, PagesReadBackTexelForTexel) {
    const Sheet sheet = Cooked(
        R"svg(<g id="a" data-finish="paper" data-scatter="30" data-within="M0 0H400V300H0Z" data-fills="#c84 #123 #ffe">
        <circle r="30"/><rect width="60" height="40" opacity=".4"/></g>)svg");
    // Cooks the same drawing a second time, so the comparison also needs the scatter to come out
    // the same in each run.
    ASSERT_EQ(CookContent(content, out).cooked, 1);
    SDL_Surface* file = IMG_Load((out / "Wood/scene.0.qoi").c_str());
    ASSERT_NE(file, nullptr);
    // Converted to the channel order of Texel, so that whole values can be compared.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_TRUE(std::ranges::equal(std::span(static_cast<Texel*>(page->pixels), size_t(page->w * page->h)),
                                   sheet.pages[0].values));
    SDL_FreeSurface(page);
    SDL_FreeSurface(file);
}

TEST_F(CookTest, CooksOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("kit", "<defs><circle id='dot' r='9'/></defs>");
    Write("user", "<use id='a' href='kit.svg#dot'/>");
    const fs::path loner = Write("loner", "<g id='a'><circle r='9'/></g>");
    EXPECT_EQ(CookContent(content, out).cooked, 3);
    EXPECT_EQ(CookContent(content, out).cooked, 0);
    Write("kit", "<defs><circle id='dot' r='8'/></defs>");
    // Limited to the loner, which has not changed; the change to the kit has to wait.
    EXPECT_EQ(CookContent(content, out, {loner}).cooked, 0);
    fs::remove(loner);
    // The kit, whose change was not lost in the limited run, and the user, which did not change
    // itself but draws from the kit.
    EXPECT_EQ(CookContent(content, out).cooked, 2);
    EXPECT_FALSE(fs::exists(out / "Wood/loner.sheet") || fs::exists(out / "Wood/loner.0.qoi"));
}

TEST_F(CookTest, AMistakeIsOneErrorWithFileAndLine) {
    // Among them, the second repeats the id of the group around it, and the fifth refers to the
    // group that contains it.
    for (const std::string mistake :
         {"<g></path>", "<g id='a'/>", "<use href='#none'/>", "<use href='none.svg#a'/>", "<use href='#a'/>",
          "<circle r='1' fill='url(#none)'/>", "<path d='M0 0L5'/>", "<g transform='spin(3)'/>",
          "<g data-scatter='3' data-within='M0 0H9'><g/></g>", "<g data-res='0'/>"}) {
        const fs::path path = Write("scene", "<g id='a'>\n" + mistake + "\n</g>");
        const Report report = CookContent(content, out);
        // Stops the test here on any other count, as the next line reads the first error.
        ASSERT_EQ(report.errors.size(), 1u) << mistake;
        EXPECT_TRUE(report.errors[0].starts_with(path.string() + ":2: ")) << report.errors[0];
    }
}

}  // namespace
}  // namespace cook
