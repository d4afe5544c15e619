// The window's orbital panel: places and start states, renderings and compositions read from
// its controls, and its three buttons.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "app/unit1.h"
#include "decimal_separator.h"
#include "orbital/greys_pixel_by_pixel.h"
#include "pixels.h"
#include "places.h"

namespace {

class OrbitalPanelTest : public testing::Test {
 protected:
  ScopedDecimalSeparator comma{','};

  // A radial rendering of the 2p run at the strongest zoom, composed.
  void RenderAndCompose() {
    form.ScrollBar2->SetPosition(34);
    form.ScrollBar3->SetPosition(1);
    form.ScrollBar4->SetPosition(47);
    form.RadioButton8->SetChecked(true);
    form.SolveRadialEquation();
    form.RadioButton6->SetChecked(true);
    form.State().RadialModeSelected = true;
    form.PaintBox1->Refresh();
    form.RenderRadialOrbital();
    form.ComposeOrbitalView();
  }

  TForm1 form;
};

TEST_F(OrbitalPanelTest, ControlsLieAtTheirPlaces) {
  const Place places[] = {
      {"Panel1", form.Panel1, &form, {8, 8, 1009, 705}},
      {"PaintBox1", form.PaintBox1, form.Panel1, {32, 32, 640, 640}},
      {"Image6", form.Image6, form.Panel1, {33, 33, 259, 28}},
      {"Image7", form.Image7, form.Panel1, {33, 33, 436, 31}},
      {"Button9", form.Button9, form.Panel1, {728, 640, 233, 25}},
      {"Panel7", form.Panel7, form.Panel1, {728, 152, 233, 133}},
      {"SpeedButton2", form.SpeedButton2, form.Panel7, {28, 68, 177, 41}},
      {"Panel8", form.Panel8, form.Panel1, {728, 32, 233, 105}},
      {"SpeedButton1", form.SpeedButton1, form.Panel8, {28, 48, 177, 33}},
      {"Button4", form.Button4, form.Panel1, {728, 602, 233, 25}},
      {"Panel5", form.Panel5, form.Panel1, {728, 344, 233, 153}},
      {"RadioButton1", form.RadioButton1, form.Panel5, {34, 120, 17, 17}},
      {"RadioButton6", form.RadioButton6, form.Panel5, {154, 120, 17, 17}},
      {"CheckBox1", form.CheckBox1, form.Panel5, {16, 16, 89, 17}},
      {"CheckBox2", form.CheckBox2, form.Panel5, {16, 40, 97, 17}},
      {"CheckBox3", form.CheckBox3, form.Panel5, {16, 64, 73, 17}},
      {"Panel13", form.Panel13, form.Panel5, {112, 36, 105, 33}},
      {"RadioButton14", form.RadioButton14, form.Panel13, {13, 0, 40, 17}},
      {"RadioButton15", form.RadioButton15, form.Panel13, {67, 0, 30, 17}},
      {"Button17", form.Button17, form.Panel1, {728, 560, 233, 25}},
      {"Button18", form.Button18, form.Panel1, {728, 520, 233, 25}},
  };
  ExpectPlaces(places);
  EXPECT_EQ(form.Image6->Picture().size(), QSize(436, 31));
  EXPECT_EQ(form.Image7->Picture().size(), QSize(436, 31));
}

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
  form.RadioButton3->SetChecked(true);
  form.RenderDensityOrbital();
  EXPECT_TRUE(form.Panel1->Visible());
  EXPECT_EQ(form.State().ZoomFactor, 6);
  EXPECT_EQ(form.State().DensityNorm, 4250);
  const orbital::GreyPicture greys =
      orbital::ComputeGreysPixelByPixel(form.State(), orbital::OrbitalQuantity::Density);
  const std::uint8_t centre = greys.At(320, 320);
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::RGB(centre, centre, centre));
  EXPECT_EQ(form.OrbitalRenderImage->Image(), form.PaintBox1->Picture());
}

TEST_F(OrbitalPanelTest, CompositionReadsTheOverlayChoices) {
  RenderAndCompose();
  const QImage& view = form.OrbitalViewImage->Image();
  EXPECT_EQ(view, form.PaintBox1->Picture());
  // The radial heading's frame line and the info line below it; axis 1 with "0,1nm" at zoom 1.
  EXPECT_EQ(ColorAt(view, 100, 0), ui::clBlack);
  EXPECT_EQ(ColorAt(view, 2, 31), ui::clWhite);
  EXPECT_NE(ColorAt(view, 600, 320), ColorAt(form.OrbitalRenderImage->Image(), 600, 320));
  form.CheckBox1->SetChecked(false);
  form.CheckBox3->SetChecked(false);
  form.ComposeOrbitalView();
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 600, 320),
            ColorAt(form.OrbitalRenderImage->Image(), 600, 320));
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 2, 31), ColorAt(form.OrbitalRenderImage->Image(), 2, 31));
}

TEST_F(OrbitalPanelTest, ClearRedrawAndClipboardUseTheComposedView) {
  RenderAndCompose();
  const QImage composed = form.OrbitalViewImage->Image();
  const QImage rendering = form.OrbitalRenderImage->Image();
  form.Button4->Click();  // "Löschen"
  EXPECT_EQ(ColorAt(form.PaintBox1->Picture(), 320, 320), ui::clWhite);
  EXPECT_EQ(form.OrbitalViewImage->Image(), composed);
  EXPECT_EQ(form.OrbitalRenderImage->Image(), rendering);
  form.Button18->Click();  // "neu zeichnen", also while disabled
  EXPECT_EQ(form.PaintBox1->Picture(), composed);
  form.Button17->Click();  // "clipboard"
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied, composed);
  for (int i = 0; i < 640; ++i) {
    EXPECT_EQ(ColorAt(copied, i, 639), ui::clBlack);
    EXPECT_EQ(ColorAt(copied, 639, i), ui::clBlack);
  }
}

}  // namespace
