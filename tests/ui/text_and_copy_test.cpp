// Text on its opaque box, copying between canvases, bitmaps and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "pixels.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clipboard.h"

namespace {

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
  QImage image = WhiteImage(200, 60);
  image.fill(ui::ToPixel(ui::clBlue));
  ui::TCanvas canvas(image);
  canvas.Font.Bold = true;
  canvas.Font.SetSize(12);
  canvas.Brush.Color = ui::clWhite;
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
        ASSERT_EQ(colour, ui::clBlue) << x << "," << y;
      } else if (colour != ui::clWhite) {
        ++ink;
        // Glyph pixels are black or a grey between black and the white box.
        EXPECT_EQ(ui::RedOf(colour), ui::BlueOf(colour)) << x << "," << y;
      }
    }
  }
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
  copy.Canvas().SetPixel(3, 17, ui::clGreen);
  copy.Canvas().CopyRect({0, 0, 30, 20}, source.Canvas(), {0, 0, 30, 20});
  EXPECT_EQ(copy.Image(), source.Image());

  QImage target = WhiteImage(40, 30);
  target.fill(Qt::black);
  ui::TCanvas canvas(target);
  canvas.Draw(5, 6, source.Image());
  EXPECT_EQ(target.copy(5, 6, 30, 20), source.Image());
  EXPECT_EQ(ColorAt(target, 4, 6), ui::clBlack);
  EXPECT_EQ(ColorAt(target, 35, 26), ui::clBlack);
}

TEST(BitmapTest, IsWhiteWhenCreatedAndWhenEnlarged) {
  ui::TBitmap bitmap;
  bitmap.SetWidth(840);
  bitmap.SetHeight(310);
  ASSERT_EQ(bitmap.Width(), 840);
  ASSERT_EQ(bitmap.Height(), 310);
  EXPECT_TRUE(InkOf(bitmap.Image()).empty());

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
  bitmap.Canvas().SetPixel(11, 11, ui::clRed);
  const QImage onClipboard = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(onClipboard.size(), QSize(64, 32));
  EXPECT_EQ(ColorAt(onClipboard, 10, 10), ui::clBlue);
  EXPECT_EQ(ColorAt(onClipboard, 11, 11), ui::clWhite);
}

}  // namespace
