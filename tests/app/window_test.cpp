// The window's plot controls: places, the solver run and plots through the controls, the
// redraw and clipboard buttons and the radius read-out.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "app/unit1.h"
#include "decimal_separator.h"
#include "mouse.h"
#include "pixels.h"

namespace {

// The clipboard outlives a single test, so each test presses a copy button before reading it.
ui::TPixels ClipboardImage() {
  return ui::ToPixels(QGuiApplication::clipboard()->image());
}

class WindowTest : public testing::Test {
 protected:
  // Members are built in order and destroyed in reverse, so the comma is set before the form
  // exists and lasts until it is gone. The expected texts below rely on it.
  ScopedDecimalSeparator comma{','};
  TForm1 form;
};

TEST_F(WindowTest, StartsWithTheStoredControlStates) {
  EXPECT_FALSE(form.Panel9->Visible());
  EXPECT_TRUE(form.RadioButton12->Checked());
  EXPECT_FALSE(form.RadioButton13->Checked());
  EXPECT_TRUE(form.RadioButton7->Checked());
  EXPECT_EQ(form.ScrollBar2->Position(), 140);
  EXPECT_EQ(form.ScrollBar2->Min(), 5);
  EXPECT_EQ(form.ScrollBar2->Max(), 150);
  EXPECT_EQ(form.ScrollBar3->Position(), 0);
  // No solver run has happened yet, so the energy is empty, while the box for l already shows its
  // value after a blank.
  EXPECT_EQ(form.Edit1->Text(), "");
  EXPECT_EQ(form.Edit2->Text(), " 0");
  EXPECT_EQ(form.Edit3->Text(), "");
  EXPECT_FALSE(form.Image2->Visible());
  EXPECT_FALSE(form.Image4->Visible());
  for (ui::TBitmap* image : {form.WaveImage.get(), form.DistributionImage.get()}) {
    EXPECT_EQ(ui::ToQImage(image->Image()).size(), QSize(840, 310));
    EXPECT_TRUE(InkOf(image->Image()).empty());
  }
  // Only the sizes are checked for the orbital images, not their content.
  for (ui::TBitmap* image : {form.OrbitalViewImage.get(), form.OrbitalRenderImage.get()}) {
    EXPECT_EQ(ui::ToQImage(image->Image()).size(), QSize(640, 640));
  }
  EXPECT_EQ(form.State().ZoomFactor, 1.0);
  EXPECT_GT(form.State().TwoMOverHbarSq, 0);
}

TEST_F(WindowTest, SolverRunReadsTheControlsAndShowsTheEnergy) {
  form.ScrollBar2->SetPosition(34);
  form.ScrollBar3->SetPosition(1);
  form.ScrollBar4->SetPosition(47);
  form.RadioButton8->SetChecked(true);
  form.SolveRadialEquation();
  // The sliders add up digit by digit: 34 gives 3.4, 1 gives 0.001 and 47 gives 0.00047, together
  // 3.40147 below zero.
  EXPECT_EQ(form.Edit1->Text(), " -3,4014700 eV");
  EXPECT_EQ(form.State().AngularMomentumL, 1);
  // The stored image and the visible surface must match, because the redraw and copy buttons are
  // tested against the stored one.
  EXPECT_EQ(form.WaveImage->Image(), form.PaintBox2->Picture());
  EXPECT_EQ(ColorAt(form.PaintBox2->Picture(), 0, 100), ui::clBlue);  // l = 1 paints the left edge
}

TEST_F(WindowTest, WaveButtonsRedrawAndCopyTheStoredPlot) {
  form.SolveRadialEquation();
  const ui::TPixels stored = form.WaveImage->Image();
  form.PaintBox2->Refresh();
  form.Button14->Click();
  EXPECT_EQ(ClipboardImage(), stored);
  form.Button13->Click();
  EXPECT_EQ(form.PaintBox2->Picture(), stored);
}

TEST_F(WindowTest, DistributionButtonsRedrawAndCopyTheStoredPlot) {
  form.Button16->Click();
  EXPECT_TRUE(InkOf(ClipboardImage()).empty());  // white before the first plot
  form.SolveRadialEquation();
  // The panel starts hidden, so the test shows it itself before plotting.
  form.Panel9->SetVisible(true);
  form.PlotDensityDistribution();
  EXPECT_EQ(form.State().DensityNorm, 4250);
  const ui::TPixels stored = form.DistributionImage->Image();
  EXPECT_FALSE(PixelsOf(stored, ui::clGreen).empty());
  form.PaintBox3->Refresh();
  form.Button16->Click();
  EXPECT_EQ(ClipboardImage(), stored);
  form.Button15->Click();
  EXPECT_EQ(form.PaintBox3->Picture(), stored);
  form.PlotRadialDistribution();
  // Both distributions share one image: the density is found by its green, the radial plot that
  // follows by its red.
  EXPECT_FALSE(PixelsOf(form.DistributionImage->Image(), ui::clRed).empty());
}

TEST_F(WindowTest, ReadoutFollowsThePointerOverThePlotOnly) {
  form.SolveRadialEquation();
  form.Panel9->SetVisible(true);
  form.PlotRadialDistribution();
  // RadioButton12 is checked at the start and the radius has two decimals; with RadioButton13
  // below it has one.
  MoveMouse(*form.PaintBox3, 125, 200);
  EXPECT_EQ(form.Edit3->Text(), "0,50");
  form.RadioButton13->SetChecked(true);
  // Column 839 is the last of the 840-pixel plot.
  MoveMouse(*form.PaintBox3, 839, 10);
  EXPECT_EQ(form.Edit3->Text(), "63,4");
  MoveMouse(*form.PaintBox3, 200, 20);  // over the heading picture: unchanged
  EXPECT_EQ(form.Edit3->Text(), "63,4");
  MoveMouse(*form.Panel9, 900, 200);  // over Button15: unchanged
  EXPECT_EQ(form.Edit3->Text(), "63,4");

  // Paired by index with the points: each is a place off the distribution plot where the read-out
  // must go blank.
  ui::TControl* blanking[] = {form.Panel9, form.Panel10, form.PaintBox2, &form};
  const QPoint points[] = {{950, 50}, {950, 50}, {400, 100}, {1020, 700}};
  for (int i = 0; i < 4; ++i) {
    // Refilled before each move, so a blank left by the previous step cannot pass for a new one.
    form.Edit3->SetText("0,00");
    MoveMouse(*blanking[i], points[i].x(), points[i].y());
    // Blanked means seven spaces, not the empty text the box starts with.
    EXPECT_EQ(form.Edit3->Text(), "       ") << i;
  }
}

}  // namespace
