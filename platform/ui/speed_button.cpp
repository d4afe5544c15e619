#include "speed_button.h"

#include <QBitmap>
#include <QPixmap>

namespace ui {

TSpeedButton::TSpeedButton(QWidget* parent, int left, int top, int width, int height) : QToolButton(parent) {
  setGeometry(left, top, width, height);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

void TSpeedButton::SetGlyph(const QImage& glyph) {
  QPixmap pixmap = QPixmap::fromImage(glyph);
  pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor)));
  setIcon(QIcon(pixmap));
  setIconSize(glyph.size());
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace ui
