/*
 * Shows several lines of text in a Qt plain text editor, which holds them as one string; Lines and
 * SetLines split and join it at line breaks.
 */
#include "platform/ui/memo.h"

#include <QPlainTextEdit>
#include <QStringList>

#include "accessibility.h"
#include "control_look.h"
#include "native_control.h"

namespace ui {

class TMemo::Peer : public TQtPeer<QPlainTextEdit> {
  using TQtPeer::TQtPeer;
};

TMemo::TMemo(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setGeometry(left, top, width, height);
  peer_.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  peer_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  peer_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  peer_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  NameScrollBars(peer_);
  // Otherwise Tab would type a tab character and keep the focus in the memo.
  peer_.setTabChangesFocus(true);
}

// Empty parts are kept: an empty memo gives one empty line, not none.
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  for (const QString& line : peer_.toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

// A line that itself contains a line break comes back from Lines as two.
void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  peer_.setPlainText(text.join('\n'));
}

void TMemo::SetReadOnlyScrolling() {
  peer_.setReadOnly(true);
  // Must follow setReadOnly, which resets these flags; the keyboard flag lets the keys move
  // through the text and select it.
  peer_.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  peer_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TMemo::SetColor(TColor color) { ApplyBoxColor(peer_, color); }

void TMemo::SetFont(const TFont& font) { ApplyBoxFont(peer_, font); }

}  // namespace ui
