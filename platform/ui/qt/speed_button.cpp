#include "platform/ui/speed_button.h"

#include <QPixmap>
#include <QToolButton>

#include "native_control.h"
#include "qt_pixels.h"

namespace ui {

namespace {

constexpr int kLargestScale = 4;

}  // namespace

class TSpeedButton::Peer : public TQtPeer<QToolButton> {
  using TQtPeer::TQtPeer;
};

TSpeedButton::TSpeedButton(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setGeometry(left, top, width, height);
  peer_.setToolButtonStyle(Qt::ToolButtonIconOnly);
  QObject::connect(&peer_, &QToolButton::clicked, &peer_, [this] { Click(); });
}

void TSpeedButton::SetGlyph(const TPixels& glyph) {
  QImage transparent = ToQImage(glyph).convertToFormat(QImage::Format_ARGB32);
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
        transparent.scaled(transparent.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    copy.setDevicePixelRatio(factor);
    icon.addPixmap(copy);
  }
  peer_.setIcon(icon);
  peer_.setIconSize(transparent.size());
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace ui
