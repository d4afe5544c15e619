// A paint surface: its background, the pictures lying on it, Refresh and its mouse moves.
#include "platform/ui/paint_box.h"

#include <gtest/gtest.h>

#include <optional>

#include "mouse.h"
#include "pixels.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt/native_control.h"

namespace {

QImage Heading(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ui::ToPixel(ui::clRed));
  return picture;
}

void Paint(ui::TPixels& picture, int x, int y, std::uint32_t pixel) { picture.Row(y)[x] = pixel; }

// A 40×30 surface at (10, 5) on a 40×30 shape at (10, 5) with a green border, and a 6×4
// heading at (20, 8) lying on it.
class PaintBoxTest : public testing::Test {
 protected:
  PaintBoxTest() {
    // The rectangle is given in the parent's pixels, like the position of the surface. It covers
    // the surface exactly, which puts the border on columns 0 and 39 and rows 0 and 29.
    surface->SetBackground({{10, 5, 50, 35}, ui::clGreen});
    surface->SetParentColor(ui::RGB(64, 64, 64));
    surface->SetSurfaceFont(ui::TFont{"MS Sans Serif", -13, true, ui::clBlack});
    heading->SetPicture(ui::ToPixels(Heading(6, 4)));
    // From here on the surface draws the heading as part of its own picture. The heading at (20,
    // 8) in the panel lies at (10, 3) on the surface.
    surface->AddPictureOnTop(*heading);
  }

  // Built pixel by pixel without the canvas, so the expected picture doesn't depend on the drawing
  // code under test. The inside of the shape stays white.
  ui::TPixels Background() const {
    ui::TPixels expected = WhitePixels(40, 30);
    for (int x = 0; x < 40; ++x) {
      Paint(expected, x, 0, ui::ToPixel(ui::clGreen));
      Paint(expected, x, 29, ui::ToPixel(ui::clGreen));
    }
    for (int y = 0; y < 30; ++y) {
      Paint(expected, 0, y, ui::ToPixel(ui::clGreen));
      Paint(expected, 39, y, ui::ToPixel(ui::clGreen));
    }
    return expected;
  }

  // Takes the picture by value and returns the changed copy. The heading covers x from 10 to 15
  // and y from 3 to 6.
  ui::TPixels WithHeading(ui::TPixels picture) const {
    for (int y = 3; y < 7; ++y) {
      for (int x = 10; x < 16; ++x) Paint(picture, x, y, ui::ToPixel(ui::clRed));
    }
    return picture;
  }

  ui::TPanel parent{nullptr, 0, 0, 60, 40, ui::RGB(64, 64, 64)};
  // The parent has to be declared first, since the surface and the heading are created on it by
  // their initialisers.
  ui::TPaintBox* surface = new ui::TPaintBox(&parent, 10, 5, 40, 30);
  ui::TImage* heading = new ui::TImage(&parent, 20, 8, 6, 4);
};

TEST_F(PaintBoxTest, StartsWithItsBackgroundAndHeading) {
  EXPECT_EQ(surface->Picture(), WithHeading(Background()));
}

TEST_F(PaintBoxTest, RefreshClearsDrawingsAndShowsOnlyVisibleHeadings) {
  ui::TCanvas& canvas = surface->Canvas();
  canvas.Pen.Width = 2;
  canvas.Pen.Color = ui::clBlue;
  canvas.MoveTo(-5, 12);
  canvas.LineTo(60, 4);
  canvas.TextOut(3, 3, "x");
  // Makes sure the line and the text left a mark; otherwise the comparison after Refresh would
  // prove nothing.
  ASSERT_NE(surface->Picture(), WithHeading(Background()));

  surface->Refresh();
  EXPECT_EQ(surface->Picture(), WithHeading(Background()));
  heading->SetVisible(false);
  // Hiding the heading is followed by a Refresh before the picture is compared, as Refresh
  // rebuilds it from the background and the visible headings.
  surface->Refresh();
  EXPECT_EQ(surface->Picture(), Background());
  // A picture lying on a surface never shows as a widget of its own.
  heading->SetVisible(true);
  EXPECT_TRUE(ui::WidgetOf(*heading).isHidden());
}

TEST_F(PaintBoxTest, RefreshResetsFontAndBrushButKeepsThePen) {
  // The reference is taken before Refresh and read after it, so Refresh must reset this same
  // canvas and not put a new one in its place.
  ui::TCanvas& canvas = surface->Canvas();
  canvas.Font.SetSize(12);
  canvas.Brush.Color = ui::clWhite;
  canvas.Pen = {ui::clRed, 2, ui::TPenMode::pmNotXor};
  surface->Refresh();
  EXPECT_EQ(canvas.Font, (ui::TFont{"MS Sans Serif", -13, true, ui::clBlack}));
  // The brush takes the colour given to SetParentColor, not the white set above, and the font
  // returns to the one given to SetSurfaceFont.
  EXPECT_EQ(canvas.Brush.Color, ui::RGB(64, 64, 64));
  EXPECT_EQ(canvas.Pen.Color, ui::clRed);
  EXPECT_EQ(canvas.Pen.Width, 2);
  EXPECT_EQ(canvas.Pen.Mode, ui::TPenMode::pmNotXor);
}

TEST_F(PaintBoxTest, KeepsItsPictureWhenRepainted) {
  surface->Canvas().SetPixel(5, 20, ui::clBlue);
  // A copy of its own, so later changes to the surface can't alter what it is compared with.
  const ui::TPixels before = surface->Picture();
  ui::WidgetOf(parent).resize(100, 100);
  ui::WidgetOf(*surface).repaint();
  EXPECT_EQ(surface->Picture(), before);
  // Grabbing renders the widget anew, which checks what reaches the screen and not only the stored
  // picture.
  EXPECT_EQ(ui::ToPixels(ui::WidgetOf(*surface).grab().toImage()), before);
}

TEST_F(PaintBoxTest, ReportsMouseMovesExceptOverAVisibleHeading) {
  std::optional<std::pair<int, int>> reported;
  surface->OnMouseMove = [&](int x, int y) { reported = {x, y}; };
  MoveMouse(*surface, 3, 25);
  EXPECT_EQ(reported, std::make_pair(3, 25));
  // Cleared so that an old report can't be taken for a new one.
  reported.reset();
  MoveMouse(*surface, 12, 4);  // over the heading
  EXPECT_FALSE(reported.has_value());
  MoveMouse(*surface, 12, 4, Qt::LeftButton);  // dragging: every move counts
  EXPECT_EQ(reported, std::make_pair(12, 4));
  // A position outside the surface is passed on as it is, not limited to the edge.
  MoveMouse(*surface, -30, 4, Qt::LeftButton);
  EXPECT_EQ(reported, std::make_pair(-30, 4));
  reported.reset();
  heading->SetVisible(false);
  // The same point as before, now reported without a button held, because a hidden heading no
  // longer covers it.
  MoveMouse(*surface, 12, 4);
  EXPECT_EQ(reported, std::make_pair(12, 4));
}

}  // namespace
