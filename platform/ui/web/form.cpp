#include "platform/ui/form.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "focus.h"
#include "native_control.h"
#include "repaint.h"

namespace ui {

// The window's client area is the page's host element itself.
class TForm::Peer : public TNativeControl {
 public:
  Peer(TForm& owner, int width, int height, TColor color)
      : TNativeControl(owner, nullptr, VdKind{}, 0, 0, width, height), form_(owner), color_(color) {}

  // Keys the controls leave come here, up through the panels they lie in.
  bool OnEvent(const TPageEvent& event) override {
    const auto* key = std::get_if<TKeyDown>(&event);
    if (key == nullptr || key->character == 0 || !form_.OnKeyPress) return false;
    if (key->shift.Contains(TShiftState::ssCtrl) || key->shift.Contains(TShiftState::ssAlt)) return false;
    return form_.OnKeyPress(static_cast<char32_t>(key->character));
  }

  // The host takes the client area as far as the window's controls reach: around them the page is
  // the window's frame, so the margin beyond them is left out (the one before them stays, as the
  // controls were placed). The colour and the controls' font are the window's.
  void ShowHost() const {
    int right = 0;
    int bottom = 0;
    for (const TNativeControl* child : Children()) {
      right = std::max(right, child->Left() + child->Width());
      bottom = std::max(bottom, child->Top() + child->Height());
    }
    const TFont font = Font();
    vd_set_host(std::min(right, Width()), std::min(bottom, Height()), RgbOf(color_), font.Name.c_str(),
                std::abs(font.Height), font.Bold ? 1 : 0, RgbOf(font.Color));
  }

 private:
  TForm& form_;
  TColor color_;
};

TForm::TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font)
    : TControl(*new Peer(*this, clientWidth, clientHeight, color), nullptr),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {
  peer_.SetOwnFont(font);
}

TForm::~TForm() = default;

void TForm::SetIcon(const TPixels&) {}  // the page's icons stand for the window's

void TForm::ShowMaximized() { Show(); }

void TForm::Show() {
  peer_.ShowHost();
  MoveFocus(true);
  if (OnActivate) OnActivate();
  FlushRepaints();
}

// The program ends in the page: a tab cannot close itself.
void TForm::Close() { vd_program_ended(); }

}  // namespace ui
