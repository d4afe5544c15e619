#include "platform/ui/form.h"

#include "focus.h"
#include "native_control.h"
#include "repaint.h"

namespace ui {

// The window's client area is the page's host element itself.
class TForm::Peer : public TNativeControl {
 public:
  Peer(TForm& owner, int width, int height) : TNativeControl(owner, nullptr, VdKind{}, 0, 0, width, height) {}
};

TForm::TForm(const std::string& caption, int clientWidth, int clientHeight, TColor, const TFont&)
    : TControl(*new Peer(*this, clientWidth, clientHeight), nullptr),
      peer_(static_cast<Peer&>(Native())),
      caption_(caption) {}

TForm::~TForm() = default;

void TForm::SetIcon(const TPixels&) {}  // the page's icons stand for the window's

void TForm::ShowMaximized() { Show(); }

void TForm::Show() {
  MoveFocus(true);
  if (OnActivate) OnActivate();
  FlushRepaints();
}

// The program ends in the page: a tab cannot close itself.
void TForm::Close() { vd_program_ended(); }

}  // namespace ui
