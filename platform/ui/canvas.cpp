#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "line_raster.h"
#include "qt/qt_font.h"

namespace ui {

namespace {

std::uint32_t* PixelAt(QImage& image, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + x;
}

std::uint32_t PixelOf(const QImage& image, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
}

std::uint32_t NotXor(std::uint32_t pixel, std::uint32_t pen) { return ~(pixel ^ pen) | 0xFF000000u; }

}  // namespace

TCanvas::TCanvas(QImage& image) : image_(&image) {}

void TCanvas::Changed() const {
  if (onChange_) onChange_();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  StampLine(penPos_.X, penPos_.Y, x, y);
  penPos_ = {x, y};
  Changed();
}

// A pen of width w paints, for every pixel of the 1-pixel line, the w×w square that reaches
// w/2 pixels left of and above it.
void TCanvas::StampLine(int x0, int y0, int x1, int y1) {
  const int width = image_->width();
  const int height = image_->height();
  if (width == 0 || height == 0) return;
  const int w = std::max(1, Pen.Width);
  const int reach = w / 2;
  const std::uint32_t pen = ToPixel(Pen.Color);
  const bool notXor = Pen.Mode == TPenMode::pmNotXor;
  // Line pixels whose square can touch the image.
  const PixelBounds bounds{-(w - 1 - reach), -(w - 1 - reach), width - 1 + reach, height - 1 + reach};

  if (w == 1) {
    RasterizeLine(x0, y0, x1, y1, bounds, [&](int x, int y) {
      std::uint32_t* p = PixelAt(*image_, x, y);
      *p = notXor ? NotXor(*p, pen) : pen;
    });
    return;
  }

  auto square = [&](int x, int y, auto&& paint) {
    const int left = std::max(0, x - reach);
    const int right = std::min(width - 1, x - reach + w - 1);
    const int top = std::max(0, y - reach);
    const int bottom = std::min(height - 1, y - reach + w - 1);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) paint(column, row);
    }
  };
  if (!notXor) {
    RasterizeLine(x0, y0, x1, y1, bounds,
                  [&](int x, int y) { square(x, y, [&](int c, int r) { *PixelAt(*image_, c, r) = pen; }); });
    return;
  }
  // Overlapping squares must invert each pixel once: collect the covered pixels first.
  std::vector<bool> covered(static_cast<std::size_t>(width) * height, false);
  RasterizeLine(x0, y0, x1, y1, bounds, [&](int x, int y) {
    square(x, y, [&](int c, int r) { covered[static_cast<std::size_t>(r) * width + c] = true; });
  });
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (covered[static_cast<std::size_t>(row) * width + column]) {
        std::uint32_t* p = PixelAt(*image_, column, row);
        *p = NotXor(*p, pen);
      }
    }
  }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  QPainter painter(image_);
  painter.fillRect(x, y, metrics.horizontalAdvance(qtext), metrics.height(),
                   QColor::fromRgb(ToPixel(Brush.Color)));
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(ToPixel(Font.Color)));
  painter.drawText(x, y + metrics.ascent(), qtext);
  painter.end();
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(ToQFont(Font)).height(); }

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return clWhite;
  return FromPixel(PixelOf(*image_, x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  *PixelAt(*image_, x, y) = ToPixel(color);
  Changed();
}

void TCanvas::SetPixels(int x, int y, std::span<const TColor> colors) {
  if (y < 0 || y >= image_->height()) return;
  const int first = std::max(x, 0);
  const int last = std::min<long long>(static_cast<long long>(x) + colors.size(), image_->width());
  std::uint32_t* row = PixelAt(*image_, 0, y);
  for (int column = first; column < last; ++column) row[column] = ToPixel(colors[column - x]);
  Changed();
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
  CopyRect(destRect, *source.image_, sourceRect);
}

void TCanvas::CopyRect(const TRect& destRect, const QImage& source, const TRect& sourceRect) {
  QPainter painter(image_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(destRect.Left, destRect.Top, destRect.Width(), destRect.Height()), source,
                    QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
  painter.end();
  Changed();
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
  QPainter painter(image_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, picture);
  painter.end();
  Changed();
}

}  // namespace ui
