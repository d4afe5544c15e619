/*
 * Shows a caption in a Qt label that is sized in one of two ways, fixed for good by the
 * constructor used: without a size the label follows its text, with one it keeps its rectangle and
 * wraps the text inside it.
 */
#include "platform/ui/label.h"

#include <QLabel>

#include "control_look.h"
#include "native_control.h"

namespace ui {

class TLabel::Peer : public TQtPeer<QLabel> {
  using TQtPeer::TQtPeer;
};

TLabel::TLabel(TControl* parent, int left, int top, const std::string& caption)
    : TControl(*new Peer(*this, parent, TControlKind::Graphic), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption),
      autoSize_(true) {
  peer_.setText(QString::fromStdString(caption));
  peer_.move(left, top);
  peer_.adjustSize();
}

TLabel::TLabel(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : TControl(*new Peer(*this, parent, TControlKind::Graphic), parent),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption),
      autoSize_(false) {
  peer_.setText(QString::fromStdString(caption));
  peer_.setGeometry(left, top, width, height);
  peer_.setWordWrap(true);
  // Qt would otherwise centre the text vertically in the rectangle.
  peer_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.setText(QString::fromStdString(caption));
  if (autoSize_) peer_.adjustSize();
}

// A new font changes the room the text takes, so a label that follows its text is measured again.
void TLabel::SetFont(const TFont& font) {
  ApplyFont(peer_, font);
  if (autoSize_) peer_.adjustSize();
}

}  // namespace ui
