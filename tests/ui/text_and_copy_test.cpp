// Text on its opaque box, copying between canvases, bitmaps and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include "pixels.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clipboard.h"

namespace {

// Each pair is checked both ways, so the two conversions must round to the nearest whole number.
// At 96 dpi a point is 96/72 pixels: 8 points give 10.67, kept as a height of -11, and 11 pixels
// give 8.25 points, read back as 8.
TEST(FontTest, SizeInPointsAndHeightInPixelsAt96Dpi) {
  struct Case {
    int height;
    int points;
  };
  for (const Case c :
       {Case{-11, 8}, Case{-13, 10}, Case{-16, 12}, Case{-19, 14}, Case{-21, 16}, Case{-24, 18}}) {
    ui::TFont font;
    font.Height = c.height;
    EXPECT_EQ(font.Size(), c.points) << c.height;
    font.SetSize(c.points);
    EXPECT_EQ(font.Height, c.height) << c.points;
  }
}

TEST(TextOutTest, DrawsInkOnlyInsideAnOpaqueBoxOfTheBrushColour) {
  ui::TPixels image = WhitePixels(200, 60);
  image.Fill(ui::ToPixel(ui::clBlue));
  ui::TCanvas canvas(image);
  canvas.Font.Bold = true;
  canvas.Font.SetSize(12);
  canvas.Brush.Color = ui::clWhite;
  // Parks the pen away from the text's origin, so that the last check can tell that TextOut
  // neither uses nor moves it.
  canvas.MoveTo(3, 4);
  canvas.TextOut(20, 10, " r in nm");

  const int width = canvas.TextWidth(" r in nm");
  const int height = canvas.TextHeight(" r in nm");
  EXPECT_GT(width, 40);
  EXPECT_GE(height, 16);
  int ink = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool inBox = x >= 20 && x < 20 + width && y >= 10 && y < 10 + height;
      const ui::TColor colour = ColorAt(image, x, y);
      if (!inBox) {
        // ASSERT rather than EXPECT: text drawn in the wrong place would otherwise report up to
        // 12000 pixels one by one.
        ASSERT_EQ(colour, ui::clBlue) << x << "," << y;
      } else if (colour != ui::clWhite) {
        ++ink;
        // Glyph pixels are black or a grey between black and the white box.
        EXPECT_EQ(ui::RedOf(colour), ui::BlueOf(colour)) << x << "," << y;
      }
    }
  }
  // Without this floor a box with no glyphs in it would pass the loop above.
  EXPECT_GT(ink, 30);
  // The leading blank leaves the box's first columns white.
  for (int y = 10; y < 10 + height; ++y) EXPECT_EQ(ColorAt(image, 20, y), ui::clWhite);
  EXPECT_EQ(canvas.PenPos(), (ui::TPoint{3, 4}));
}

TEST(CopyTest, CopyRectAndDrawCopyPixelsExactly) {
  ui::TBitmap source(30, 20);
  source.Canvas().Pen.Color = ui::clRed;
  source.Canvas().MoveTo(0, 0);
  source.Canvas().LineTo(30, 20);
  source.Canvas().SetPixel(29, 0, ui::RGB(1, 2, 3));

  ui::TBitmap copy(30, 20);
  // The source's line passes (3, 2), so its pixel at (3, 17) is white. The green one here must be
  // overwritten, which shows that white is copied like any other colour.
  copy.Canvas().SetPixel(3, 17, ui::clGreen);
  copy.Canvas().CopyRect({0, 0, 30, 20}, source.Canvas(), {0, 0, 30, 20});
  EXPECT_EQ(copy.Image(), source.Image());

  ui::TPixels target = WhitePixels(40, 30);
  target.Fill(ui::ToPixel(ui::clBlack));
  ui::TCanvas canvas(target);
  canvas.Draw(5, 6, source.Image());
  EXPECT_EQ(Cropped(target, 5, 6, 30, 20), source.Image());
  // The picture covers columns 5 to 34 and rows 6 to 25; these two pixels lie just left of it and
  // just past its lower right corner.
  EXPECT_EQ(ColorAt(target, 4, 6), ui::clBlack);
  EXPECT_EQ(ColorAt(target, 35, 26), ui::clBlack);
}

// A picture in which every pixel differs, so any misplaced pixel shows.
ui::TPixels Numbered(int width, int height) {
  ui::TPixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    // The row counts in steps of 4096 and the column adds at most 39 * 7 + 1 = 274 in the 40 by 30
    // pictures used below, so no two pixels can be equal.
    for (int x = 0; x < width; ++x) pixels.Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(y * 4096 + x * 7 + 1);
  }
  return pixels;
}

// QPainter serves as the reference: each copy is done once by Qt and once by CopyRect, and the
// whole pictures must agree. Cutting an edge must shift the other rectangle too: with the
// destination starting at (-7, -4) and the source at (0, 0), source pixel (7, 4) lands on (0, 0).
TEST(CopyTest, CopyRectClipsLikeQtsOpaqueImageDrawing) {
  struct Case {
    ui::TRect dest;
    ui::TRect source;
  };
  // Inside, across every edge of either picture, wholly outside, and within one picture overlapping.
  for (const Case& c : {Case{{5, 6, 25, 16}, {2, 3, 22, 13}}, Case{{-7, -4, 13, 6}, {0, 0, 20, 10}},
                        Case{{30, 25, 50, 40}, {10, 10, 30, 25}}, Case{{0, 0, 20, 10}, {-6, -3, 14, 7}},
                        Case{{3, 2, 43, 32}, {25, 18, 65, 48}}, Case{{100, 100, 110, 110}, {0, 0, 10, 10}}}) {
    for (const bool samePicture : {false, true}) {
      const ui::TPixels source = Numbered(40, 30);
      ui::TPixels drawn = samePicture ? source : WhitePixels(40, 30);
      QImage expected = ui::ToQImage(drawn);
      // Qt reads from an image made apart from the one it paints on. Within one picture the
      // expected result is therefore that of a source read whole before anything is written,
      // although the first case's rectangles overlap by a shift of three pixels each way.
      const QImage sourceImage = ui::ToQImage(source);
      QPainter painter(&expected);
      // Replaces the destination's pixels instead of blending with them, as a plain copy does.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(QRect(c.dest.Left, c.dest.Top, c.dest.Width(), c.dest.Height()), sourceImage,
                        QRect(c.source.Left, c.source.Top, c.source.Width(), c.source.Height()));
      painter.end();

      ui::TCanvas canvas(drawn);
      if (samePicture) {
        canvas.CopyRect(c.dest, canvas, c.source);
      } else {
        canvas.CopyRect(c.dest, source, c.source);
      }
      EXPECT_EQ(drawn, ui::ToPixels(expected)) << c.dest.Left << "," << c.dest.Top << " from " << c.source.Left << ","
                                               << c.source.Top << (samePicture ? " within one picture" : "");
    }
  }
}

// The centre of destination column 1 is 1.5, which scaled by 2/4 is 0.75 and falls in source
// column 0; column 2 gives 1.25 and so column 1. For this doubling that is the same as x / 2.
TEST(CopyTest, CopyRectStretchesByTheSourcePixelUnderEachCentre) {
  ui::TPixels source(2, 2);
  source.Row(0)[0] = 0xFF000001u, source.Row(0)[1] = 0xFF000002u;
  source.Row(1)[0] = 0xFF000003u, source.Row(1)[1] = 0xFF000004u;
  ui::TPixels drawn(5, 4);
  ui::TCanvas(drawn).CopyRect({0, 0, 4, 4}, source, {0, 0, 2, 2});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(drawn.At(x, y), source.At(x / 2, y / 2)) << x << "," << y;
    // Column 4 lies outside the destination and must keep the opaque white a new picture starts
    // with.
    EXPECT_EQ(drawn.At(4, y), 0xFFFFFFFFu);
  }
}

TEST(BitmapTest, IsWhiteWhenCreatedAndWhenEnlarged) {
  ui::TBitmap bitmap;
  bitmap.SetWidth(840);
  bitmap.SetHeight(310);
  ASSERT_EQ(bitmap.Width(), 840);
  ASSERT_EQ(bitmap.Height(), 310);
  EXPECT_TRUE(InkOf(bitmap.Image()).empty());

  // The last pixel of the old size. It must stay at the same place when the rows grow longer,
  // while (899, 309) lies in the added columns.
  bitmap.Canvas().SetPixel(839, 309, ui::clBlack);
  bitmap.SetWidth(900);
  EXPECT_EQ(bitmap.Canvas().Pixel(839, 309), ui::clBlack);
  EXPECT_EQ(bitmap.Canvas().Pixel(899, 309), ui::clWhite);
  // The canvas keeps drawing on the resized picture.
  bitmap.Canvas().SetPixel(880, 5, ui::clRed);
  EXPECT_EQ(ColorAt(bitmap.Image(), 880, 5), ui::clRed);
}

TEST(ClipboardTest, AssignPlacesACopyOfTheBitmap) {
  ui::TBitmap bitmap(64, 32);
  bitmap.Canvas().SetPixel(10, 10, ui::clBlue);
  ui::Clipboard().Assign(bitmap);
  // Drawn after Assign, so it must not reach the clipboard, where (11, 11) is still white.
  bitmap.Canvas().SetPixel(11, 11, ui::clRed);
  const QImage onClipboard = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(onClipboard.size(), QSize(64, 32));
  EXPECT_EQ(ColorAt(onClipboard, 10, 10), ui::clBlue);
  EXPECT_EQ(ColorAt(onClipboard, 11, 11), ui::clWhite);
}

}  // namespace
