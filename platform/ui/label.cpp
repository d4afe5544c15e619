/*
 * A text label on top of QLabel. The constructor used decides for good whether the label follows
 * the size of its text or keeps the size given.
 */
#include "label.h"

#include "control_look.h"

namespace ui {

TLabel::TLabel(TControl* parent, int left, int top, const std::string& caption)
    : QLabel(QString::fromStdString(caption), WidgetOf(parent)),
      TControl(*this, parent, TControlKind::Graphic),
      autoSize_(true) {
  move(left, top);
  adjustSize();
}

TLabel::TLabel(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : QLabel(QString::fromStdString(caption), WidgetOf(parent)),
      TControl(*this, parent, TControlKind::Graphic),
      autoSize_(false) {
  setGeometry(left, top, width, height);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetFont(const TFont& font) {
  ApplyFont(*this, font);
  // Another font changes the room the text needs; a label of fixed size wraps anew inside its
  // bounds instead.
  if (autoSize_) adjustSize();
}

}  // namespace ui
