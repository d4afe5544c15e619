/*
 * Wraps a Qt line edit that itself holds the text and the read-only state: the getters ask it each
 * time, so they also see what the user has typed.
 */
#include "platform/ui/edit.h"

#include <QLineEdit>

#include "accessibility.h"
#include "control_look.h"
#include "native_control.h"

namespace ui {

class TEdit::Peer : public TQtPeer<QLineEdit> {
  using TQtPeer::TQtPeer;
};

TEdit::TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.setText(QString::fromStdString(text));
  peer_.setGeometry(left, top, width, height);
}

std::string TEdit::Text() const { return peer_.text().toStdString(); }

void TEdit::SetText(const std::string& text) {
  const QString newText = QString::fromStdString(text);
  // Compared before setText replaces the old text: setting "12" over "12" announces nothing, yet
  // still moves the cursor to the end and clears the undo history.
  const bool changed = newText != peer_.text();
  peer_.setText(newText);
  if (changed) AnnounceValueChange(peer_, newText);
}

bool TEdit::ReadOnly() const { return peer_.isReadOnly(); }

void TEdit::SetReadOnly(bool readOnly) { peer_.setReadOnly(readOnly); }

void TEdit::SetColor(TColor color) { ApplyBoxColor(peer_, color); }

void TEdit::SetBorder(bool border) { peer_.setFrame(border); }

void TEdit::SetFont(const TFont& font) { ApplyBoxFont(peer_, font); }

}  // namespace ui
