#include "platform/ui/form.h"

#include <algorithm>
#include <cstdlib>

#include "focus.h"
#include "native_control.h"
#include "repaint.h"

namespace ui {

// The window's client area is the page's host element itself.
class TForm::Peer : public TNativeControl {
 public:
  Peer(TForm& owner, int width, int height, TColor color)
      : TNativeControl(owner, nullptr, VdKind{}, 0, 0, width, height), color_(color) {}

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
