// On a screen scaled by two every pixel of a surface or a picture is a sharp 2×2 square.
#include <gtest/gtest.h>

#include <QTest>

#include "pixels.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt/native_control.h"

namespace {

// The rows of `shot` (a screenshot at twice the size) that hold any black.
std::vector<int> BlackRows(const QImage& shot, int column) {
  std::vector<int> rows;
  for (int y = 0; y < shot.height(); ++y) {
    if (ColorAt(shot, column, y) == ui::clBlack) rows.push_back(y);
  }
  return rows;
}

TEST(ScaledScreenTest, AOnePixelLineIsTwoSharpPixelsWide) {
  ui::TForm form("scaled", 200, 100, ui::RGB(100, 100, 100), ui::TFont{});
  auto* surface = new ui::TPaintBox(&form, 10, 10, 60, 40);
  surface->Refresh();  // white
  surface->Canvas().MoveTo(0, 20);
  surface->Canvas().LineTo(60, 20);
  auto* image = new ui::TImage(&form, 100, 10, 60, 40);
  ui::TPixels picture = WhitePixels(60, 40);
  for (int x = 0; x < 60; ++x) picture.Row(7)[x] = 0xFF000000u;
  image->SetPicture(picture);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ui::WindowOf(form).windowHandle()));
  ASSERT_EQ(ui::WindowOf(form).devicePixelRatio(), 2.0);

  const QImage surfaceShot = ui::WidgetOf(*surface).grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(surfaceShot.size(), QSize(120, 80));
  EXPECT_EQ(BlackRows(surfaceShot, 50), (std::vector<int>{40, 41}));
  EXPECT_EQ(ColorAt(surfaceShot, 50, 39), ui::clWhite);
  EXPECT_EQ(ColorAt(surfaceShot, 50, 42), ui::clWhite);

  const QImage imageShot = ui::WidgetOf(*image).grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(BlackRows(imageShot, 50), (std::vector<int>{14, 15}));
  EXPECT_EQ(ColorAt(imageShot, 50, 13), ui::clWhite);
  EXPECT_EQ(ColorAt(imageShot, 50, 16), ui::clWhite);
}

}  // namespace
