#include "platform/ui/button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

#include "control_look.h"
#include "native_control.h"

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

class TButton::Peer : public QPushButton, public TNativeControl {
 public:
  Peer(TButton& owner, TControl* parent, const QString& caption)
      : QPushButton(ParentWidget(parent)), TNativeControl(*this, owner), caption_(caption) {}

  // The caption broken to the button's width in the current font.
  void WrapCaption() { setText(Wrapped(caption_, fontMetrics(), width() - 2 * kCaptionMargin)); }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  QString caption_;
};

TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, QString::fromStdString(caption)), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  peer_.setGeometry(left, top, width, height);
  peer_.setAutoDefault(false);
  peer_.WrapCaption();
  QObject::connect(&peer_, &QPushButton::clicked, &peer_, [this] { Click(); });
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetFont(const TFont& font) {
  ApplyFont(peer_, font);
  peer_.WrapCaption();
}

}  // namespace ui
