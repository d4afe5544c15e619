/*
 * A multi-line text box that takes and returns its text as separate lines, while the Qt widget
 * holds it as one string joined by '\n'.
 */
#include "memo.h"

#include <QStringList>

#include "accessibility.h"
#include "control_look.h"

namespace ui {

TMemo::TMemo(TControl* parent, int left, int top, int width, int height)
    : QPlainTextEdit(WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  NameScrollBars(*this);
  // Tab moves the focus on instead of typing a tab character.
  setTabChangesFocus(true);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  // An empty box yields one empty line, not an empty list.
  for (const QString& line : toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  // A '\n' inside a given line splits it, so Lines may return more entries than were set.
  setPlainText(text.join('\n'));
}

void TMemo::SetColor(TColor color) { ApplyBoxColor(*this, color); }

void TMemo::SetFont(const TFont& font) { ApplyBoxFont(*this, font); }

}  // namespace ui
