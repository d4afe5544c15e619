// The window's orbital panel: places and start states, renderings and compositions read from
// its controls, and its three buttons.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "app/unit1.h"
#include "decimal_separator.h"
#include "orbital/greys_pixel_by_pixel.h"
#include "pixels.h"

namespace {

class OrbitalPanelTest : public testing::Test {
 protected:
  // Declared before the form, so the comma is in force when the form is built and until it is
  // destroyed.
  ScopedDecimalSeparator comma{','};

  // A radial rendering of the 2p run at the strongest zoom, composed.
  void RenderAndCompose() {
    form.ScrollBar2->SetPosition(34);
    form.ScrollBar3->SetPosition(1);
    form.ScrollBar4->SetPosition(47);
    form.RadioButton8->SetChecked(true);
    // The rendering needs a solved state, and the form is never shown here, so the solver is
    // called directly once the sliders and l are set.
    form.SolveRadialEquation();
    form.RadioButton6->SetChecked(true);
    form.State().RadialModeSelected = true;
    form.PaintBox1->Refresh();
    // Rendering fills OrbitalRenderImage; composing then puts the chosen overlays over it into
    // OrbitalViewImage and onto PaintBox1. In the other order the view would be made from an older
    // rendering.
    form.RenderRadialOrbital();
    form.ComposeOrbitalView();
  }

  TForm1 form;
};

TEST_F(OrbitalPanelTest, StartsHiddenWithTheStoredChoices) {
  EXPECT_FALSE(form.Panel1->Visible());
  EXPECT_FALSE(form.Panel5->Visible());
  EXPECT_FALSE(form.Button4->Visible());
  EXPECT_FALSE(form.Image6->Visible());
  EXPECT_FALSE(form.Image7->Visible());
  EXPECT_FALSE(form.Button18->Enabled());
  EXPECT_TRUE(form.RadioButton1->Checked());
  EXPECT_TRUE(form.RadioButton14->Checked());
  EXPECT_TRUE(form.CheckBox1->Checked());
  EXPECT_FALSE(form.CheckBox2->Checked());
  EXPECT_TRUE(form.CheckBox3->Checked());
  // The cleared surface: white inside its dark blue border.
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 0, 0), ui::RGB(0, 33, 66));
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::clWhite);
}

TEST_F(OrbitalPanelTest, DensityRenderingShowsThePanelAndReadsZoomAndSlider) {
  form.SolveRadialEquation();
  // RadioButton3 stands for zoom 6, which the rendering stores in the state.
  form.RadioButton3->SetChecked(true);
  form.RenderDensityOrbital();
  EXPECT_TRUE(form.Panel1->Visible());
  EXPECT_EQ(form.State().ZoomFactor, 6);
  EXPECT_EQ(form.State().DensityNorm, 4250);
  // The greys are computed a second way from the same state. This has to follow the rendering,
  // which sets the zoom factor they depend on.
  const orbital::GreyPicture greys =
      orbital::ComputeGreysPixelByPixel(form.State(), orbital::OrbitalQuantity::Density);
  const std::uint8_t centre = greys.At(320, 320);
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::RGB(centre, centre, centre));
  // No composition has run yet, so the surface shows the bare rendering.
  EXPECT_EQ(form.OrbitalRenderImage->Image(), form.PaintBox1->Picture());
}

TEST_F(OrbitalPanelTest, CompositionReadsTheOverlayChoices) {
  RenderAndCompose();
  const ui::TPixels& view = form.OrbitalViewImage->Image();
  EXPECT_EQ(view, form.PaintBox1->Picture());
  // The radial heading's frame line and the info line below it; axis 1 with "0,1nm" at zoom 1.
  EXPECT_EQ(ColorAt(view, 100, 0), ui::clBlack);
  EXPECT_EQ(ColorAt(view, 2, 31), ui::clWhite);
  // This pixel lies on axis 1, to the right of the centre. Comparing it with the rendering shows
  // that the overlay changed it, whatever grey lies beneath.
  EXPECT_NE(ColorAt(view, 600, 320), ColorAt(form.OrbitalRenderImage->Image(), 600, 320));
  // CheckBox1 is axis 1 and CheckBox3 the info text. With both off, the two pixels tested above
  // must be the rendering's own again.
  form.CheckBox1->SetChecked(false);
  form.CheckBox3->SetChecked(false);
  form.ComposeOrbitalView();
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 600, 320),
            ColorAt(form.OrbitalRenderImage->Image(), 600, 320));
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 2, 31), ColorAt(form.OrbitalRenderImage->Image(), 2, 31));
}

TEST_F(OrbitalPanelTest, ClearRedrawAndClipboardUseTheComposedView) {
  RenderAndCompose();
  // Copies, taken before the buttons are clicked, so that later changes to the form's images would
  // show.
  const ui::TPixels composed = form.OrbitalViewImage->Image();
  const ui::TPixels rendering = form.OrbitalRenderImage->Image();
  form.Button4->Click();  // "Löschen"
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::clWhite);
  // Clearing touches the surface alone; both stored images must survive, since the redraw and the
  // clipboard button work from the composed view.
  EXPECT_EQ(form.OrbitalViewImage->Image(), composed);
  EXPECT_EQ(form.OrbitalRenderImage->Image(), rendering);
  form.Button18->Click();  // "neu zeichnen", also while disabled
  EXPECT_EQ(form.PaintBox1->Picture(), composed);
  form.Button17->Click();  // "clipboard"
  const ui::TPixels copied = ui::ToPixels(QGuiApplication::clipboard()->image());
  EXPECT_EQ(copied, composed);
  // The picture is 640 pixels wide and high, so index 639 is its last row and last column: the
  // copy has a black edge at the bottom and on the right.
  for (int i = 0; i < 640; ++i) {
    EXPECT_EQ(ColorAt(copied, i, 639), ui::clBlack);
    EXPECT_EQ(ColorAt(copied, 639, i), ui::clBlack);
  }
}

}  // namespace
