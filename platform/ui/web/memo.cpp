/*
 * Keeps the memo's content as separate lines for the program and gives the page one joined text.
 * Lines() reads the kept lines and never the page, so SetLines must update both.
 */
#include "platform/ui/memo.h"

#include "native_control.h"

namespace ui {

class TMemo::Peer : public TNativeControl {
 public:
  Peer(TMemo& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_MEMO, left, top, width, height) {}

  std::vector<std::string> lines;
};

TMemo::TMemo(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), peer_(static_cast<Peer&>(Native())) {}

// An empty memo answers with one empty line, so callers always get at least one element.
std::vector<std::string> TMemo::Lines() const { return peer_.lines.empty() ? std::vector<std::string>{""} : peer_.lines; }

void TMemo::SetLines(const std::vector<std::string>& lines) {
  peer_.lines = lines;
  std::string text;
  // The break goes before every line but the first: "a" and "b" become "a\nb", with none trailing,
  // and no lines give an empty text.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  vd_set_text(peer_.Handle(), text.c_str());
}

// The page's text box is read-only already; it scrolls where its lines need more room.
void TMemo::SetReadOnlyScrolling() { vd_set_scrolling(peer_.Handle(), 1); }

void TMemo::SetColor(TColor color) {
  vd_set_color(peer_.Handle(), RgbOf(color));
}

void TMemo::SetFont(const TFont& font) { TControl::SetFont(font); }

}  // namespace ui
