// JPEG decoding: the real info page, and damaged copies of it that must neither crash nor hang
// the program but give a null picture and one line on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "jpeg_bytes.h"
#include "platform/ui/qt/jpeg_image.h"

namespace {

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(JpegImageTest, DecodesTheInfoPage) {
  const Bytes page = InfoPageJpeg();
  ASSERT_GT(page.size(), 1000u);
  testing::internal::CaptureStderr();
  const QImage image = ui::DecodeJpeg(View(page));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(image.size(), QSize(800, 961));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  // White paper round black text.
  EXPECT_GE(qGray(image.pixel(2, 2)), 250);
  EXPECT_GE(qGray(image.pixel(797, 958)), 250);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 64;
  }
  EXPECT_GT(dark, 10000);
}

TEST(JpegImageTest, DamagedDataGiveANullPictureAndOneLine) {
  for (const DamagedJpeg& damaged : DamagedInfoPages()) {
    SCOPED_TRACE(damaged.name);
    testing::internal::CaptureStderr();
    const QImage image = ui::DecodeJpeg(View(damaged.bytes));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(Lines(message), 1) << message;
  }
}

// A single flipped byte anywhere: either the decoder notices and gives a null picture with its
// line, or the damage hides in the compressed data and a whole page comes out.
TEST(JpegImageTest, AnyFlippedByteGivesAPageOrNothing) {
  const Bytes page = InfoPageJpeg();
  for (std::size_t offset = 0; offset < page.size(); offset += page.size() / 61 + 1) {
    SCOPED_TRACE(offset);
    testing::internal::CaptureStderr();
    const QImage image = ui::DecodeJpeg(View(Flipped(page, offset)));
    const std::string message = testing::internal::GetCapturedStderr();
    if (image.isNull()) {
      EXPECT_EQ(Lines(message), 1) << message;
    } else {
      EXPECT_EQ(image.size(), QSize(800, 961));
      EXPECT_EQ(message, "");
    }
  }
}

}  // namespace
