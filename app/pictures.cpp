#include "pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace {

QFont PictureFont(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  return font;
}

// Words in a bold sans-serif face, formulas in an italic serif face.
QFont WordFont(int pixelSize) {
  QFont font = PictureFont({"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif, pixelSize);
  font.setBold(true);
  return font;
}

QFont FormulaFont(int pixelSize) {
  QFont font = PictureFont({"Liberation Serif", "DejaVu Serif"}, QFont::Serif, pixelSize);
  font.setItalic(true);
  return font;
}

// A word and a formula side by side on white, vertically centred, starting at `left`.
QImage Heading(int width, int height, QColor ink, const QString& word, const QString& formula, int left,
               int pixelSize) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(ink);
  const QFont wordFont = WordFont(pixelSize);
  const QFont formulaFont = FormulaFont(pixelSize + 3);
  const QFontMetrics wordMetrics(wordFont);
  const int baseline = (height + wordMetrics.ascent() - wordMetrics.descent()) / 2;
  painter.setFont(wordFont);
  painter.drawText(left, baseline, word);
  painter.setFont(formulaFont);
  painter.drawText(left + wordMetrics.horizontalAdvance(word) + pixelSize / 2, baseline, formula);
  return picture;
}

// The largest heading (word and formula) that still ends at or before `right`.
QImage FittedHeading(int width, int height, QColor ink, const QString& word, const QString& formula, int left,
                     int right) {
  for (int pixelSize = height;; --pixelSize) {
    const QFontMetrics wordMetrics(WordFont(pixelSize));
    const QFontMetrics formulaMetrics(FormulaFont(pixelSize + 3));
    const int end = left + wordMetrics.horizontalAdvance(word) + pixelSize / 2 +
                    formulaMetrics.horizontalAdvance(formula);
    if (end <= right || pixelSize <= 8) return Heading(width, height, ink, word, formula, left, pixelSize);
  }
}

// A heading of the orbital view: black on white, with a black line along the top row and the
// left column.
QImage OrbitalHeading(const QString& word, const QString& formula, int right) {
  QImage picture = FittedHeading(436, 31, Qt::black, word, formula, 5, right);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.drawLine(0, 0, picture.width() - 1, 0);
  painter.drawLine(0, 0, 0, picture.height() - 1);
  return picture;
}

// A formula in black on white, centred, as large as fits.
QImage Glyph(int width, int height, const QString& formula) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
  int pixelSize = height;
  while (pixelSize > 8 && QFontMetrics(FormulaFont(pixelSize)).horizontalAdvance(formula) > width - 4)
    --pixelSize;
  painter.setFont(FormulaFont(pixelSize));
  painter.drawText(picture.rect(), Qt::AlignCenter, formula);
  return picture;
}

}  // namespace

QImage WaveHeadingPicture() {
  return Heading(191, 23, QColor(0, 0, 255), "Wellenfunktion", QString::fromUtf8("Ψ(r)"), 10, 16);
}

QImage DensityHeadingPicture() {
  return Heading(302, 31, QColor(0, 130, 59), "Wahrscheinlichkeitsdichte", QString::fromUtf8("(Ψ(r))²"), 6,
                 18);
}

QImage RadialHeadingPicture() {
  return Heading(454, 32, QColor(255, 0, 0), "Aufenthaltswahrscheinlichkeit",
                 QString::fromUtf8("P(r) = 4π·r²·(Ψ(r))²"), 6, 18);
}

QImage OrbitalDensityHeadingPicture() {
  return OrbitalHeading("Wahrscheinlichkeitsdichte", QString::fromUtf8("(Ψ(r))²"), 248);
}

QImage OrbitalRadialHeadingPicture() {
  return OrbitalHeading("Radiale Aufenthaltswahrscheinlichkeit", QString::fromUtf8("P = 4·π·r²·(Ψ(r))²"),
                        430);
}

QImage DensityGlyph() { return Glyph(66, 28, QString::fromUtf8("(Ψ(r))²")); }

QImage RadialGlyph() { return Glyph(159, 30, QString::fromUtf8("P = 4·π·r²·(Ψ(r))²")); }
