/*
 * Shows a push button whose caption is broken to fit its width. The mouse, Space and Enter all end
 * in Qt's clicked signal, which the constructor ties to Click() and so to OnClick. A new caption
 * or a new font runs the wrapping again.
 */
#include "platform/ui/button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

#include "control_look.h"
#include "native_control.h"
#include "platform/ui/caption_lines.h"

namespace ui {

class TButton::Peer : public QPushButton, public TNativeControl {
 public:
  Peer(TButton& owner, TControl* parent, const std::string& caption)
      : QPushButton(ParentWidget(parent)), TNativeControl(*this, owner), caption_(caption) {}

  void SetCaption(const std::string& caption) {
    caption_ = caption;
    WrapCaption();
  }

  // The caption broken to the button's width in the current font.
  void WrapCaption() {
    const QFontMetrics metrics = fontMetrics();
    const auto measure = [&metrics](const std::string& line) { return metrics.horizontalAdvance(QString::fromStdString(line)); };
    setText(QString::fromStdString(ButtonCaption(caption_, width(), measure)));
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    // Auto-repeats of a held key do not click here, so one press of Enter gives one click().
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }

  // Kept unbroken, so that each wrap starts from the full caption and not from breaks made for
  // another font.
  std::string caption_;
};

TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, caption), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  peer_.setGeometry(left, top, width, height);
  peer_.setAutoDefault(false);
  // Needs the geometry set above, since the wrap measures against width().
  peer_.WrapCaption();
  QObject::connect(&peer_, &QPushButton::clicked, &peer_, [this] { Click(); });
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetCaption(caption);
}

void TButton::Click() {
  if (OnClick) OnClick();
}

void TButton::SetFont(const TFont& font) {
  ApplyFont(peer_, font);
  peer_.WrapCaption();
}

}  // namespace ui
