// The window's pictures as compiled in: sizes and formats, colours, where the ink lies, the
// equation's boxes and arrows, the icon, and the info page with its white stand-in.
#include "app/pictures.h"
#include "platform/ui/qt/qt_pixels.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <cstdlib>
#include <vector>

#include "app/unit1.h"
#include "jpeg_bytes.h"
#include "platform/ui/qt/native_control.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// The smallest rectangle holding every pixel of `area` that differs from `background`.
QRect InkBox(const QImage& image, QRgb background, QRect area) {
  // Starts as the null rectangle, and uniting that with a pixel gives just the pixel. With no ink
  // it stays null: left 0, right −1, width 0.
  QRect box;
  // QRect's bottom() and right() are the last row and column inside, so both loops need <=. An
  // `area` reaching past the image would read invalid pixels.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QRect InkBox(const QImage& image, QRgb background) { return InkBox(image, background, image.rect()); }

// Looks for an exact match, so a pixel blended with its background does not count.
bool Contains(const QImage& image, QRgb color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == color) return true;
    }
  }
  return false;
}

// Anti-aliased ink of one colour: every pixel is a mix of background and ink, the same share in
// each channel (to rounding).
bool OnlyInkOver(const QImage& image, QRgb background, QRgb ink) {
  // The two colours must differ in some channel, because their widest difference is the divisor
  // for the share.
  const int from[] = {qRed(background), qGreen(background), qBlue(background)};
  const int to[] = {qRed(ink), qGreen(ink), qBlue(ink)};
  int widest = 0;
  // The share is measured in the channel with the greatest span, where rounding distorts it least
  // and the divisor is not zero. Blue on white differs by 255, 255 and 0, and the strict
  // comparison keeps channel 0 at the tie; red on white takes channel 1.
  for (int c = 1; c < 3; ++c) {
    if (std::abs(to[c] - from[c]) > std::abs(to[widest] - from[widest])) widest = c;
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const int value[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
      // For the green (0,130,59) on white, a pixel with red 127 has the share 128/255, about
      // 0.502. Green should then be about 192.3 and blue about 156.6, so (127,192,157) passes,
      // while the grey (127,127,127) fails in the green channel.
      const double share = double(value[widest] - from[widest]) / (to[widest] - from[widest]);
      // A share outside 0 to 1 lies beyond one of the two colours and is no mix of them.
      if (share < 0 || share > 1) return false;
      for (int c = 0; c < 3; ++c) {
        // One step of rounding is allowed, and the extra hundredth absorbs floating-point error.
        if (std::abs(from[c] + share * (to[c] - from[c]) - value[c]) > 1.01) return false;
      }
    }
  }
  return true;
}

// A picture beside the size and format it must have; `name` only labels failures.
struct Stored {
  const char* name;
  QImage picture;
  QSize size;
  QImage::Format format;
};

TEST(PicturesTest, HaveTheirSizesAndFormats) {
  const Stored pictures[] = {
      {"Image1", WaveHeadingPicture(), {191, 23}, QImage::Format_RGB32},
      {"Image2", DensityHeadingPicture(), {302, 31}, QImage::Format_RGB32},
      {"Image4", RadialHeadingPicture(), {454, 32}, QImage::Format_RGB32},
      {"Image5", EquationPicture(), {572, 121}, QImage::Format_RGB32},
      {"Image6", OrbitalDensityHeadingPicture(), {436, 31}, QImage::Format_Indexed8},
      {"Image7", OrbitalRadialHeadingPicture(), {436, 31}, QImage::Format_Indexed8},
      {"SpeedButton1", DensityGlyph(), {66, 28}, QImage::Format_Indexed8},
      {"SpeedButton2", RadialGlyph(), {159, 30}, QImage::Format_Indexed8},
      {"icon", IconPicture(), {32, 32}, QImage::Format_Indexed8},
  };
  for (const Stored& stored : pictures) {
    SCOPED_TRACE(stored.name);
    EXPECT_EQ(stored.picture.size(), stored.size);
    EXPECT_EQ(stored.picture.format(), stored.format);
    // For an indexed picture this depends on the colour table: a single entry that is not opaque
    // makes it true, which the format check would not notice.
    EXPECT_FALSE(stored.picture.hasAlphaChannel());
  }
}

// `left` and `right` are the first and last columns with ink, both inclusive.
struct Heading {
  const char* name;
  QImage picture;
  QRgb ink;
  int left;
  int right;
};

TEST(PicturesTest, PlotHeadingsAreOneColourOnWhite) {
  const Heading headings[] = {
      {"Image1", WaveHeadingPicture(), Rgb(0, 0, 255), 10, 181},
      {"Image2", DensityHeadingPicture(), Rgb(0, 130, 59), 10, 290},
      {"Image4", RadialHeadingPicture(), Rgb(255, 0, 0), 10, 443},
  };
  for (const Heading& heading : headings) {
    SCOPED_TRACE(heading.name);
    const QRect ink = InkBox(heading.picture, kWhite);
    EXPECT_EQ(ink.left(), heading.left);
    EXPECT_EQ(ink.right(), heading.right);
    // At least one blank row stays above and below the text. For Image1, 23 rows high, the ink may
    // cover rows 1 to 21.
    EXPECT_GE(ink.top(), 1);
    EXPECT_LE(ink.bottom(), heading.picture.height() - 2);
    // Needed beside the next check, which an entirely white or merely pale picture would also
    // pass.
    EXPECT_TRUE(Contains(heading.picture, heading.ink));
    EXPECT_TRUE(OnlyInkOver(heading.picture, kWhite, heading.ink));
  }
}

TEST(PicturesTest, OrbitalHeadingsHaveTheirFrameAndTextExtent) {
  const Heading headings[] = {
      {"Image6", OrbitalDensityHeadingPicture(), kBlack, 5, 248},
      {"Image7", OrbitalRadialHeadingPicture(), kBlack, 5, 430},
  };
  for (const Heading& heading : headings) {
    SCOPED_TRACE(heading.name);
    const QImage& picture = heading.picture;
    // The frame is the top row and the left column only.
    for (int x = 0; x < picture.width(); ++x) EXPECT_EQ(picture.pixel(x, 0), kBlack) << x;
    for (int y = 0; y < picture.height(); ++y) EXPECT_EQ(picture.pixel(0, y), kBlack) << y;
    // Leaves out the frame's row and column but keeps the right and bottom edges. A line along
    // either of those would push text.right() to 435 and fail below.
    const QRect text = InkBox(picture, kWhite, picture.rect().adjusted(1, 1, 0, 0));
    EXPECT_EQ(text.left(), heading.left);
    EXPECT_EQ(text.right(), heading.right);
    // Searches the text's box alone, since the black frame would satisfy a search of the whole
    // picture.
    EXPECT_TRUE(Contains(picture.copy(text), kBlack));
    EXPECT_TRUE(OnlyInkOver(picture, kWhite, kBlack));
  }
}

TEST(PicturesTest, GlyphsAreBlackFormulasOnWhite) {
  for (const QImage& glyph : {DensityGlyph(), RadialGlyph()}) {
    // The glyphs carry no names here, so their widths, 66 and 159, tell them apart in a failure.
    SCOPED_TRACE(glyph.width());
    const QRect ink = InkBox(glyph, kWhite);
    // Two clear pixels on every side. A blank glyph fails too, as no rectangle contains a null
    // one.
    EXPECT_TRUE(glyph.rect().adjusted(2, 2, -2, -2).contains(ink));
    // Integer division gives 49 and 119, so the formulas must be at least 50 and 120 pixels wide.
    EXPECT_GT(ink.width(), glyph.width() * 3 / 4);
    EXPECT_TRUE(Contains(glyph, kBlack));
    EXPECT_TRUE(OnlyInkOver(glyph, kWhite, kBlack));
  }
}

TEST(PicturesTest, EquationStandsInItsWhiteBoxAboveTheGreyFields) {
  const QImage picture = EquationPicture();
  const QRgb panel = Rgb(64, 64, 64);
  const QRgb field = Rgb(210, 210, 210);
  const QRgb arrow = Rgb(144, 144, 144);
  // The white box from (4,5) to (566,79), panel grey around it.
  for (const QPoint corner : {QPoint(4, 5), QPoint(566, 5), QPoint(4, 79), QPoint(566, 79)}) {
    EXPECT_EQ(picture.pixel(corner), kWhite) << corner.x() << "," << corner.y();
  }
  for (const QPoint outside :
       {QPoint(3, 5), QPoint(4, 4), QPoint(567, 79), QPoint(566, 80), QPoint(0, 120)}) {
    EXPECT_EQ(picture.pixel(outside), panel) << outside.x() << "," << outside.y();
  }
  // The black equation inside it, clear of its edges (the arrows reach its lower edge).
  const QRect box(QPoint(4, 5), QPoint(566, 79));
  // Everything not white counts as ink, the grey arrows included, which is why black is looked for
  // separately below.
  const QRect ink = InkBox(picture, kWhite, box);
  EXPECT_GE(ink.left(), 6);
  EXPECT_LE(ink.right(), 564);
  EXPECT_GE(ink.top(), 7);
  EXPECT_TRUE(Contains(picture.copy(box), kBlack));
  // The two grey fields, exactly.
  for (const QRect rect :
       {QRect(QPoint(227, 95), QPoint(316, 120)), QRect(QPoint(397, 95), QPoint(425, 120))}) {
    EXPECT_EQ(picture.pixel(rect.topLeft()), field);
    EXPECT_EQ(picture.pixel(rect.bottomRight()), field);
    // Only the sides are probed: the fields end on row 120, the picture's last, so no panel lies
    // below them.
    EXPECT_EQ(picture.pixel(rect.topLeft() - QPoint(1, 0)), panel);
    EXPECT_EQ(picture.pixel(rect.bottomRight() + QPoint(1, 0)), panel);
  }
  // Between box and fields each arrow crosses a row once, the first over the wide field; both go
  // on into the box, up to the E and the first l.
  for (const int y : {82, 90}) {
    std::vector<int> runs;
    // A run starts where the arrow's grey follows another colour. Counting starts at column 1
    // because each step reads the pixel to its left.
    for (int x = 1; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == arrow && picture.pixel(x - 1, y) != arrow) runs.push_back(x);
    }
    // Stops the test here on a wrong count, because the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u) << y;
    EXPECT_GT(runs[0], 200);
    EXPECT_LT(runs[0], 317);
    EXPECT_GT(runs[1], 317);
    EXPECT_LT(runs[1], 426);
  }
  EXPECT_TRUE(Contains(picture.copy(QRect(QPoint(4, 60), QPoint(566, 79))), arrow));
}

TEST(PicturesTest, IconIsPsiOfROnALightField) {
  const QImage icon = IconPicture();
  EXPECT_LE(icon.colorCount(), 256);
  for (const QPoint border : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(16, 0)}) {
    EXPECT_EQ(icon.pixel(border), kBlack);
  }
  const QRgb field = Rgb(207, 208, 218);
  EXPECT_EQ(icon.pixel(1, 1), field);
  EXPECT_EQ(icon.pixel(30, 30), field);
  // Skips the one-pixel black border, which would otherwise count as ink and stretch the box to
  // the full 32 pixels.
  const QRect formula = InkBox(icon, field, icon.rect().adjusted(1, 1, -1, -1));
  EXPECT_NEAR(formula.width(), 26, 1);
  EXPECT_NEAR(formula.height(), 15, 2);
  // 15.5 is the middle of rows 0 to 31, so the formula has to sit about halfway down.
  EXPECT_NEAR(formula.center().y(), 15.5, 2);
}

// Has the info page's size, so a comparison with it is decided by the pixels.
QImage WhitePage() {
  QImage page(800, 961, QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

TEST(PicturesTest, InfoPageIsTheDecodedJpeg) {
  const QImage page = InfoPagePicture();
  EXPECT_EQ(page.size(), QSize(800, 961));
  EXPECT_NE(page, WhitePage());
  // The call without an argument must give the same page as the call with the embedded bytes.
  EXPECT_EQ(page, InfoPagePicture(View(InfoPageJpeg())));
}

TEST(PicturesTest, DamagedInfoPageGivesAWhitePage) {
  for (const DamagedJpeg& damaged : DamagedInfoPages()) {
    SCOPED_TRACE(damaged.name);
    // Keeps anything printed while decoding out of the test's output; the text is dropped
    // unchecked. Each capture has to end before the next pass, as gtest allows only one at a time.
    testing::internal::CaptureStderr();
    const QImage page = InfoPagePicture(View(damaged.bytes));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(page, WhitePage());
  }
}

TEST(PicturesTest, EquationLiesOnTheEnergyPanelBehindItsBoxes) {
  TForm1 form;
  EXPECT_EQ(form.Image5->Parent(), form.Panel3);
  EXPECT_EQ(QRect(form.Image5->Left(), form.Image5->Top(), form.Image5->Width(), form.Image5->Height()),
            QRect(19, 8, 572, 121));
  EXPECT_EQ(form.Image5->Picture(), ui::ToPixels(EquationPicture()));
  // Children are listed back to front.
  const QObjectList& children = ui::WidgetOf(*form.Panel3).children();
  // indexOf gives −1 for a widget that is not a child, so a box that had left Panel3 would fail
  // here as well.
  EXPECT_LT(children.indexOf(&ui::WidgetOf(*form.Image5)), children.indexOf(&ui::WidgetOf(*form.Panel11)));
  EXPECT_LT(children.indexOf(&ui::WidgetOf(*form.Image5)), children.indexOf(&ui::WidgetOf(*form.Panel12)));
}

}  // namespace
