/*
 * Holds the program's copy of a text field's content beside the page's input element. SetText
 * writes both sides, and a text change reported by the page refreshes the copy, so Text() answers
 * without asking the page.
 */
#include "platform/ui/edit.h"

#include <cstdlib>

#include "native_control.h"

namespace ui {

class TEdit::Peer : public TNativeControl {
 public:
  Peer(TEdit& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_EDIT, left, top, width, height) {}

  // The event carries no text, so the new content is fetched with vd_text, copied and its buffer
  // freed here. On null the previous text stays, yet the event still counts as handled.
  bool OnEvent(const TPageEvent& event) override {
    if (!std::holds_alternative<TTextChanged>(event)) return false;
    char* typed = vd_text(Handle());
    if (typed != nullptr) {
      text = typed;
      std::free(typed);
    }
    return true;
  }

  std::string text;
  bool readOnly = false;
};

TEdit::TEdit(TControl* parent, int left, int top, int width, int height, const std::string& text)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), peer_(static_cast<Peer&>(Native())) {
  SetText(text);
}

std::string TEdit::Text() const { return peer_.text; }

void TEdit::SetText(const std::string& text) {
  peer_.text = text;
  vd_set_text(peer_.Handle(), text.c_str());
}

bool TEdit::ReadOnly() const { return peer_.readOnly; }

void TEdit::SetReadOnly(bool readOnly) {
  peer_.readOnly = readOnly;
  vd_set_read_only(peer_.Handle(), readOnly ? 1 : 0);
}

void TEdit::SetColor(TColor color) {
  vd_set_color(peer_.Handle(), RgbOf(color));
}

// The border setting has no effect on the page's element.
void TEdit::SetBorder(bool) {}

void TEdit::SetFont(const TFont& font) { TControl::SetFont(font); }

}  // namespace ui
