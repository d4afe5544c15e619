#include "pictures.h"

#include <QFile>
#include <QString>
#include <cstdio>

#include "platform/rtl/translation.h"
#include "platform/ui/qt/jpeg_image.h"
#include "window_pictures.h"

namespace {

// A picture's resource in the language the texts come in, where that language has one of its own
// (the pictures with words); else the German one.
QString ResourcePath(const char* name) {
  const QString german = QStringLiteral(":/pictures/") + QString::fromLatin1(name);
  const std::string language = rtl::CatalogLanguage();
  if (language == "de") return german;
  const QString translated = QStringLiteral(":/pictures/") + QString::fromStdString(language) +
                             QLatin1Char('/') + QString::fromLatin1(name);
  return QFile::exists(translated) ? translated : german;
}

QImage WhitePicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

// A picture of the resources. They are compiled in, so this fails only in a broken build: then
// a white picture of the expected size stands in and one line on standard error says so.
QImage Resource(WindowPicture which) {
  const PictureFile file = FileOf(which);
  QImage picture(ResourcePath(file.name));
  if (picture.size() == QSize(file.width, file.height)) return picture;
  std::fprintf(stderr, "Picture %s missing or of the wrong size\n", file.name);
  return WhitePicture(file.width, file.height);
}

}  // namespace

QImage WaveHeadingPicture() { return Resource(WindowPicture::WaveHeading); }

QImage DensityHeadingPicture() { return Resource(WindowPicture::DensityHeading); }

QImage RadialHeadingPicture() { return Resource(WindowPicture::RadialHeading); }

QImage EquationPicture() { return Resource(WindowPicture::Equation); }

QImage OrbitalDensityHeadingPicture() { return Resource(WindowPicture::OrbitalDensityHeading); }

QImage OrbitalRadialHeadingPicture() { return Resource(WindowPicture::OrbitalRadialHeading); }

QImage DensityGlyph() { return Resource(WindowPicture::DensityGlyph); }

QImage RadialGlyph() { return Resource(WindowPicture::RadialGlyph); }

QImage IconPicture() { return Resource(WindowPicture::Icon); }

QImage InfoPagePicture() {
  QFile file(ResourcePath(FileOf(WindowPicture::InfoPage).name));
  const QByteArray jpeg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  return InfoPagePicture({reinterpret_cast<const unsigned char*>(jpeg.constData()),
                          static_cast<std::size_t>(jpeg.size())});
}

QImage InfoPagePicture(std::span<const unsigned char> jpeg) {
  const QImage page = ui::DecodeJpeg(jpeg);
  const PictureFile file = FileOf(WindowPicture::InfoPage);
  return page.isNull() ? WhitePicture(file.width, file.height) : page;
}
