#include "button.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include "control_look.h"

namespace ui {

namespace {

constexpr int kCaptionMargin = 4;  // between the caption and each side of the button

// The caption broken into lines no wider than `width`, at blanks (which go) and after hyphens
// (which stay); a single word wider than that keeps a line of its own.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
  QStringList pieces;  // each ends where a line may end
  QString piece;
  for (const QChar c : caption) {
    piece += c;
    if (c == ' ' || c == '-') {
      pieces << piece;
      piece.clear();
    }
  }
  if (!piece.isEmpty()) pieces << piece;
  QStringList lines;
  QString line;
  for (const QString& next : pieces) {
    if (!line.isEmpty() && metrics.horizontalAdvance((line + next).trimmed()) > width) {
      lines << line.trimmed();
      line.clear();
    }
    line += next;
  }
  if (!line.isEmpty()) lines << line.trimmed();
  return lines.join('\n');
}

}  // namespace

TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : QPushButton(WidgetOf(parent)), TControl(*this, parent), caption_(QString::fromStdString(caption)) {
  setGeometry(left, top, width, height);
  setAutoDefault(false);
  WrapCaption();
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetFont(const TFont& font) {
  ApplyFont(*this, font);
  WrapCaption();
}

void TButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::WrapCaption() { setText(Wrapped(caption_, fontMetrics(), width() - 2 * kCaptionMargin)); }

}  // namespace ui
