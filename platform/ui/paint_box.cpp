#include "paint_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessibility.h"

namespace ui {

TPaintBox::TPaintBox(TControl* parent, int left, int top, int width, int height)
    : QWidget(WidgetOf(parent)),
      TControl(*this, parent, TControlKind::Graphic),
      picture_(width, height, QImage::Format_RGB32),
      canvas_(picture_) {
  setGeometry(left, top, width, height);
  SetAccessibleRole(*this, QAccessible::Chart);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.SetOnChange([this] { update(); });
  PaintBackground();
}

void TPaintBox::SetBackground(const TShape& shape) {
  background_ = shape;
  hasBackground_ = true;
  PaintBackground();
}

void TPaintBox::AddPictureOnTop(TImage& image) {
  image.LieOnSurface();
  picturesOnTop_.push_back(&image);
  PaintBackground();
}

void TPaintBox::SetParentColor(TColor color) {
  parentColor_ = color;
  PaintBackground();
}

void TPaintBox::SetSurfaceFont(const TFont& font) {
  surfaceFont_ = font;
  canvas_.Font = font;
}

void TPaintBox::Refresh() {
  PaintBackground();
  canvas_.Font = surfaceFont_;
  canvas_.Brush.Color = parentColor_;
}

void TPaintBox::PaintBackground() {
  // The parent shows wherever the shape does not reach.
  picture_.fill(ToPixel(parentColor_));
  QPainter painter(&picture_);
  if (hasBackground_) {
    const QRect shape(background_.Bounds.Left - x(), background_.Bounds.Top - y(), background_.Bounds.Width(),
                      background_.Bounds.Height());
    painter.fillRect(shape, QColor::fromRgb(ToPixel(background_.BrushColor)));
    // The 1-pixel border along the shape's outermost rows and columns.
    const QColor border = QColor::fromRgb(ToPixel(background_.PenColor));
    painter.fillRect(QRect(shape.left(), shape.top(), shape.width(), 1), border);
    painter.fillRect(QRect(shape.left(), shape.bottom(), shape.width(), 1), border);
    painter.fillRect(QRect(shape.left(), shape.top(), 1, shape.height()), border);
    painter.fillRect(QRect(shape.right(), shape.top(), 1, shape.height()), border);
  }
  for (const TImage* image : picturesOnTop_) {
    if (!image->Visible()) continue;
    const QRect place = PlaceOf(*image);
    painter.setClipRect(place);
    painter.drawImage(place.topLeft(), image->Picture());
  }
  painter.end();
  update();
}

QRect TPaintBox::PlaceOf(const TImage& image) const {
  return {image.Left() - Left(), image.Top() - Top(), image.Width(), image.Height()};
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // On a screen scaled by a whole factor each pixel becomes a square of pixels, never a blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, picture_);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // While a button is held the surface has the mouse and hears every move, wherever it goes.
  const bool captured = event->buttons() != Qt::NoButton;
  for (const TImage* image : picturesOnTop_) {
    if (!captured && image->Visible() && PlaceOf(*image).contains(point)) return;
  }
  if (OnMouseMove) OnMouseMove(point.x(), point.y());
}

// The pointer's menu opens where the pointer is; a request from the keyboard is the panel's.
void TPaintBox::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse || popupMenu_.Items().empty()) {
    event->ignore();
    return;
  }
  popupMenu_.Popup(event->globalPos().x(), event->globalPos().y());
}

}  // namespace ui
