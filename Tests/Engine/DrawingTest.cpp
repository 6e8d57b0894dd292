/*
 * Draws small scenes over a grey wall and checks the colour at chosen world positions. Show builds
 * the scene, steps it and captures the screen once; the checks then sample that stored picture
 * through the main camera, so Show has to come before them.
 */
#include "Engine/Render/Display.h"
#include "Tests/Support/Stage.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};

struct Drawing : Stage {
    /// Draws the objects over a grey wall.
    void Show(const std::string& objects) {
        Build("Eye: {Camera: {}}\nWall: {sprite: swatches#wall, order: -100}\n" + objects);
        Frames();
        picture = Display::Capture();
    }

    // Inside this fixture the name hides the At with which other tests find objects.
    Color At(float x, float y) const { return picture.At(Camera::Main()->WorldToScreen({x, y})); }

    testing::AssertionResult Is(float x, float y, Color expected) const {
        const Color seen = At(x, y);
        const Color off = seen - expected;
        // The error is summed over the channels: 0.02 off in each gives 0.06 and passes, 0.03 in
        // each gives 0.09 and fails.
        if (std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.08f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "saw " << seen.r << " " << seen.g << " " << seen.b;
    }

    Screenshot picture;
};

TEST_F(Drawing, OrdersSortAndAGroupSortsAsOne) {
    Show(R"(
Red: {sprite: swatches#square, color: ff0000, order: 2}
Group:
  at: [100, 0]
  SortingGroup: {sortingOrder: 1}
  children:
    Green: {sprite: swatches#square, color: 00ff00, order: 50}
    Blue: {sprite: swatches#square, color: 0000ff, at: [200, 0], order: 40})");
    // Positions given with "at" are hundredths of a world unit, so Group is at x = 1 and Blue at x
    // = 3. Green's 50 counts only inside the group, whose 1 loses to Red's 2.
    EXPECT_TRUE(Is(0.5f, 0, kRed));
    EXPECT_TRUE(Is(1.5f, 0, kGreen));
    EXPECT_TRUE(Is(2.5f, 0, kBlue));
    EXPECT_EQ(Display::DrawCalls(), 1);
}

TEST_F(Drawing, BatchingNeverLetsALaterThingSlipUnderAnEarlierOne) {
    Show(R"(
Plain: {order: 1, LineRenderer: {points: [[-3, 0], [3, 0]], width: 1, color: 0000ff}}
Over: {sprite: swatches#square, color: ff0000, order: 2})");
    // Over and the wall use the same sheet. Merging them into one batch would draw Over before the
    // line and show blue here.
    EXPECT_TRUE(Is(0, 0, kRed));
    EXPECT_TRUE(Is(2, 0, kBlue));
}

TEST_F(Drawing, ShrunkenAndTurnedSpritesHaveNoFringeAndTilesNoSeam) {
    Show("Square: {sprite: swatches#square, scale: .3, angle: 20, color: '808080'}");
    // The square has the wall's grey, so a dark fringe or a gap between tiles is the only thing
    // that could move a sample by more than 0.012, about 3 steps of 255.
    for (float x = -11; x < 11; x += 0.01f) ASSERT_NEAR(At(x, 0.1f).g, 0.5f, 0.012f) << x;
}

TEST_F(Drawing, PointLightsLiftTheDarkButOnlyBeneathTheGlobalLight) {
    Show(R"(
Night: {order: 200, Light2D: {global: true, intensity: .2}}
Lamp: {at: [-500, 0], Light2D: {intensity: .8, innerRadius: 1, outerRadius: 2}}
Surplus: {at: [-500, 0], Light2D: {intensity: .6, innerRadius: 1, outerRadius: 2}}
Marker: {sprite: swatches#square, at: [500, 0], color: ff0000, order: 300})");
    EXPECT_TRUE(Is(0, 0, kGrey * 0.2f));
    // The lights add up to 0.2 + 0.8 + 0.6 = 1.6, yet the wall shows its plain grey: light is
    // capped at 1. Marker's order of 300 lies above the global light's 200, so it keeps its full
    // red.
    EXPECT_TRUE(Is(-5, 0, kGrey));
    EXPECT_TRUE(Is(5, 0, kRed));
}

TEST_F(Drawing, MasksShowTheInsideOrTheOutside) {
    Show(R"(
Hole: {SpriteMask: {sprite: swatches#disc}}
In: {sprite: swatches#square, color: ff0000, order: 1, SpriteRenderer: {masking: Inside}}
Out: {sprite: swatches#square, color: 0000ff, order: 2, scale: [.8, .3], SpriteRenderer: {masking: Outside}})");
    // Out has the higher order but is cut away within the disc, so In shows. At y = 0.8 In is cut
    // away and Out, scaled to .3, does not reach.
    EXPECT_TRUE(Is(0, 0, kRed));
    EXPECT_TRUE(Is(0.7f, 0, kBlue));
    EXPECT_TRUE(Is(0, 0.8f, kGrey));
}

TEST_F(Drawing, CanvasesFadeClipAndShowASecondCamera) {
    Show(R"(
Spy: {at: [5000, 0], Camera: {targetSize: [128, 128], orthographicSize: 2, layer: Secret}}
Secret: {sprite: swatches#square, at: [5000, -100], layer: Secret}
Unseen: {sprite: swatches#square, at: [0, -500], layer: Secret}
Overlay:
  Canvas: {}
  children:
    Screen: {size: [800, 800], color: 00ff00, RawImage: {camera: Spy}}
    Window:
      at: [1200, 0]
      size: [200, 200]
      Mask: {}
      CanvasGroup: {alpha: .5}
      children: {Sheet: {size: [900, 900], color: '000000', Image: {}}})");
    // In "at" the y axis points down, so Secret at -100 is one unit above Spy's centre and fills
    // only the upper part of the image.
    EXPECT_TRUE(Is(0, 1.2f, kGreen));
    EXPECT_TRUE(Is(0, -1.2f, kGrey));
    EXPECT_TRUE(Is(0, 5, kGrey));
    // The canvas has its own scale, which brings the window at 1200 to about x = 7.3. Black at
    // alpha .5 halves the wall's 0.5 to 0.25, and the mask trims the oversized sheet before y =
    // 1.5.
    EXPECT_TRUE(Is(7.3f, 0, kGrey * 0.5f));
    EXPECT_TRUE(Is(7.3f, 1.5f, kGrey));
}

TEST_F(Drawing, ALineIsRevealedFromItsStart) {
    Show("Line: {LineRenderer: {points: [[-4, 0], [4, 0]], width: .5, color: ff0000, cutoff: .5}}");
    // A cutoff of .5 on a line from -4 to 4 reveals it as far as x = 0.
    EXPECT_TRUE(Is(-1, 0, kRed));
    EXPECT_TRUE(Is(1, 0, kGrey));
}

}  // namespace
