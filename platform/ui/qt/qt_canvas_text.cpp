// Canvas text through Qt's text engine: the desktop's fonts and rendering.
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "platform/ui/canvas_text.h"
#include "qt_font.h"
#include "qt_pixels.h"

namespace ui {

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// y is the top of the text's box, not its baseline. The box takes the same advance width and font
// height that CanvasTextWidth and CanvasTextHeight return, so a caller can measure first and know
// which area gets filled.
void DrawCanvasText(TPixels& pixels, int x, int y, const TFont& font, TColor boxColor, std::string_view text) {
  // A picture without width would wrap to a null QImage, on which QPainter cannot begin.
  if (pixels.Width() == 0) return;
  const QString qtext = ToQString(text);
  const QFont qfont = ToQFont(font);
  const QFontMetrics metrics(qfont);
  QImage image = WrappedImage(pixels);
  QPainter painter(&image);
  painter.fillRect(x, y, metrics.horizontalAdvance(qtext), metrics.height(), QColor::fromRgb(ToPixel(boxColor)));
  painter.setFont(qfont);
  painter.setPen(QColor::fromRgb(ToPixel(font.Color)));
  // Qt draws from the baseline, hence the ascent added to y.
  painter.drawText(x, y + metrics.ascent(), qtext);
}

int CanvasTextWidth(const TFont& font, std::string_view text) {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

int CanvasTextHeight(const TFont& font) { return QFontMetrics(ToQFont(font)).height(); }

}  // namespace ui
