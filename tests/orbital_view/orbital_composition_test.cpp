// The composed orbital view: rendering, overlays, frame and its copy, and the info line.
#include "orbital/orbital_composition.h"

#include <gtest/gtest.h>

#include "orbital_surfaces.h"
#include "pixels.h"
#include "solver/energy.h"

namespace orbital {
namespace {

constexpr ui::TColor kGrey = ui::RGB(120, 120, 120);

class CompositionTest : public testing::Test {
 protected:
  void SetUp() override {
    solver::InitSolverConstants(state);
    solver::UpdateEnergy(state, {140, 0, 0, 0}, ',');
    state.ZoomFactor = 10;
    FillRendering(surfaces.OrbitalRenderImage, kGrey);
    // A black centre on grey makes the inversions countable: one pass turns it white, two leave it
    // black.
    surfaces.OrbitalRenderImage.Canvas().SetPixel(320, 320, ui::clBlack);
  }

  // The result refers to the live surface, so the next Compose changes it. A test that needs an
  // earlier view has to copy it, as `all` does below.
  const ui::TPixels& Compose(const OrbitalOverlays& overlays) {
    ComposeOrbitalView(state, overlays, surfaces.headings, surfaces.view);
    return surfaces.Picture();
  }

  solver::SolverState state;
  OrbitalSurfaces surfaces;
};

OrbitalOverlays Overlays(bool axis1, bool axis2, bool infoText,
                         solver::RadiusUnitChoice unit = {true, false}) {
  OrbitalOverlays overlays;
  overlays.Axis1 = axis1;
  overlays.Axis2 = axis2;
  overlays.InfoText = infoText;
  overlays.Unit = unit;
  return overlays;
}

TEST_F(CompositionTest, TheRenderingInABlackFrameIsKeptInTheViewImage) {
  const ui::TPixels before = surfaces.OrbitalRenderImage.Image();
  const ui::TPixels& view = Compose(Overlays(false, false, false));
  for (int i = 0; i < 640; ++i) {
    for (const auto& [x, y] : {std::pair{i, 0}, {i, 639}, {0, i}, {639, i}}) {
      ASSERT_EQ(ColorAt(view, x, y), ui::clBlack) << x << "," << y;
    }
  }
  for (int y = 1; y < 639; ++y) {
    for (int x = 1; x < 639; ++x) ASSERT_EQ(ColorAt(view, x, y), ColorAt(before, x, y)) << x << "," << y;
  }
  // The view image receives the finished picture, while the rendering stays free of overlays and
  // can serve as the start of the next composition.
  EXPECT_EQ(surfaces.OrbitalViewImage.Image(), view);
  EXPECT_EQ(surfaces.OrbitalRenderImage.Image(), before);
  EXPECT_EQ(surfaces.PaintBox1->Canvas().Pen.Mode, ui::TPenMode::pmCopy);
  EXPECT_EQ(surfaces.PaintBox1->Canvas().Pen.Color, ui::clBlack);
}

TEST_F(CompositionTest, SwitchingAnOverlayOrTheUnitAndBackGivesTheSameView) {
  const ui::TPixels before = surfaces.OrbitalRenderImage.Image();
  const ui::TPixels all = Compose(Overlays(true, true, true));
  const OrbitalOverlays variants[] = {Overlays(false, true, true), Overlays(true, false, true),
                                      Overlays(true, true, false), Overlays(true, true, true, {false, true})};
  for (const OrbitalOverlays& variant : variants) {
    // The axes are inverted onto the picture, so drawing them over the previous view would cancel
    // them. The return to `all` matches only if each composition starts from the untouched
    // rendering.
    EXPECT_NE(Compose(variant), all);
    EXPECT_EQ(Compose(Overlays(true, true, true)), all);
  }
  EXPECT_EQ(surfaces.OrbitalViewImage.Image(), all);
  EXPECT_EQ(surfaces.OrbitalRenderImage.Image(), before);
}

TEST_F(CompositionTest, BothAxesLeaveTheCentreAsRendered) {
  const ui::TPixels& view = Compose(Overlays(true, true, false));
  EXPECT_EQ(ColorAt(view, 320, 320), ui::clBlack);
  // Beside the centre only one axis passes, so grey 120 becomes 255 − 120 = 135.
  EXPECT_EQ(ColorAt(view, 321, 320), ui::RGB(135, 135, 135));
  EXPECT_EQ(ColorAt(view, 320, 319), ui::RGB(135, 135, 135));
}

TEST_F(CompositionTest, TheHeadingCoversTheTopOfAxis2AndTheInfoLineStandsBelowIt) {
  const ui::TPixels& view = Compose(Overlays(false, true, true));
  // Axis 2 starts at row 3, so it must be drawn before the heading for these rows to show the
  // heading's colour. Row 0 belongs to the frame.
  for (int y = 1; y <= 30; ++y) EXPECT_EQ(ColorAt(view, 320, y), kDensityHeading) << y;
  EXPECT_EQ(ColorAt(view, 320, 100), ui::RGB(135, 135, 135));
  // The info line's white box starts at (1, 31), just below the heading.
  EXPECT_EQ(ColorAt(view, 1, 31), ui::clWhite);
  EXPECT_EQ(ColorAt(view, 1, 30), kDensityHeading);
  // The box covers columns 1 … width, which makes width + 1 the first one that is grey again.
  const int width = surfaces.PaintBox1->Canvas().TextWidth(OrbitalInfoLine(state, ','));
  EXPECT_EQ(ColorAt(view, width + 1, 33), kGrey);
}

TEST_F(CompositionTest, TheHeadingFollowsTheQuantityChosenLast) {
  state.RadialModeSelected = true;
  // Only the flag changes between the two calls: the heading is chosen anew at each composition,
  // without a new rendering.
  EXPECT_EQ(ColorAt(Compose(Overlays(true, false, true)), 200, 15), kRadialHeading);
  state.RadialModeSelected = false;
  EXPECT_EQ(ColorAt(Compose(Overlays(true, false, true)), 200, 15), kDensityHeading);
}

TEST(OrbitalInfoLineTest, EnergyWithTwoDecimalsRoundedOnItsDigitsAndL) {
  struct Case {
    solver::EnergySliders sliders;
    std::int32_t l;
    char separator;
    const char* expected;
  };
  // The first slider counts tenths of an eV and the second thousandths: 140 and 5 make 14.005,
  // which rounds away from zero to 14,01.
  const Case cases[] = {
      {{140, 0, 0, 0}, 0, ',', " E= -14,00 eV,  l= 0"},
      {{140, 25, 0, 0}, 0, ',', " E= -14,03 eV,  l= 0"},  // −14.025, just below in magnitude
      {{140, 5, 0, 0}, 2, ',', " E= -14,01 eV,  l= 2"},
      {{34, 1, 47, 0}, 1, '.', " E= -3.40 eV,  l= 1"},
      {{5, 0, 0, 0}, 4, ',', " E= -0,50 eV,  l= 4"},
      {{150, 99, 99, 99}, 3, ',', " E= -15,10 eV,  l= 3"},
  };
  for (const Case& c : cases) {
    solver::SolverState state;
    solver::InitSolverConstants(state);
    // The energy is set with a comma in each case, so the point in the fourth one comes from the
    // argument of OrbitalInfoLine.
    solver::UpdateEnergy(state, c.sliders, ',');
    state.AngularMomentumL = c.l;
    EXPECT_EQ(OrbitalInfoLine(state, c.separator), c.expected);
  }
}

}  // namespace
}  // namespace orbital
