#include "pictures.h"

#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/ui/qt/jpeg_image.h"

namespace {

QImage WhitePicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

// A picture of the resources. They are compiled in, so this fails only in a broken build: then
// a white picture of the expected size stands in and one line on standard error says so.
QImage Resource(const char* name, int width, int height) {
  QImage picture(QStringLiteral(":/pictures/") + QString::fromLatin1(name));
  if (picture.size() == QSize(width, height)) return picture;
  std::fprintf(stderr, "Picture %s missing or of the wrong size\n", name);
  return WhitePicture(width, height);
}

}  // namespace

QImage WaveHeadingPicture() { return Resource("image1.png", 191, 23); }

QImage DensityHeadingPicture() { return Resource("image2.png", 302, 31); }

QImage RadialHeadingPicture() { return Resource("image4.png", 454, 32); }

QImage EquationPicture() { return Resource("image5.png", 572, 121); }

QImage OrbitalDensityHeadingPicture() { return Resource("image6.png", 436, 31); }

QImage OrbitalRadialHeadingPicture() { return Resource("image7.png", 436, 31); }

QImage DensityGlyph() { return Resource("density_glyph.png", 66, 28); }

QImage RadialGlyph() { return Resource("radial_glyph.png", 159, 30); }

QImage IconPicture() { return Resource("icon32.png", 32, 32); }

QImage InfoPagePicture() {
  QFile file(QStringLiteral(":/pictures/image3.jpg"));
  const QByteArray jpeg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  return InfoPagePicture({reinterpret_cast<const unsigned char*>(jpeg.constData()),
                          static_cast<std::size_t>(jpeg.size())});
}

QImage InfoPagePicture(std::span<const unsigned char> jpeg) {
  const QImage page = ui::DecodeJpeg(jpeg);
  return page.isNull() ? WhitePicture(800, 961) : page;
}
