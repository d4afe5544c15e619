#include "speed_button.h"

#include <QPixmap>

namespace ui {

namespace {

constexpr int kLargestScale = 4;

}  // namespace

TSpeedButton::TSpeedButton(TControl* parent, int left, int top, int width, int height)
    : QToolButton(WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

void TSpeedButton::SetGlyph(const QImage& glyph) {
  QImage transparent = glyph.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < transparent.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(transparent.scanLine(y));
    for (int x = 0; x < transparent.width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) row[x] = 0;
    }
  }
  // Copies for screens scaled by a whole factor, each pixel a square of pixels: the toolkit would
  // otherwise scale the glyph up smoothly and blur it.
  QIcon icon;
  for (int factor = 1; factor <= kLargestScale; ++factor) {
    QPixmap copy = QPixmap::fromImage(
        transparent.scaled(glyph.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    copy.setDevicePixelRatio(factor);
    icon.addPixmap(copy);
  }
  setIcon(icon);
  setIconSize(glyph.size());
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace ui
