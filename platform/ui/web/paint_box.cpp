#include "platform/ui/paint_box.h"

#include <algorithm>
#include <vector>

#include "canvas_pixels.h"
#include "covering.h"
#include "native_control.h"
#include "repaint.h"

namespace ui {

class TPaintBox::Peer final : public TNativeControl {
 public:
  Peer(TPaintBox& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_CANVAS, left, top, width, height), owner_(owner) {}
  ~Peer() override { ForgetRepaint(owner_); }

  bool OnEvent(const TPageEvent& event) override {
    if (const auto* move = std::get_if<TMouseMove>(&event)) {
      // While a button is held the surface has the mouse and hears every move, wherever it goes.
      if (!move->leftHeld && owner_.OverPicture(move->x, move->y)) return false;
      if (owner_.OnMouseMove) owner_.OnMouseMove(move->x, move->y);
      return true;
    }
    if (const auto* key = std::get_if<TKeyDown>(&event)) {
      return key->key && owner_.OnKeyDown && owner_.OnKeyDown(*key->key, key->shift);
    }
    // The menu at the pointer, in the window's client area.
    if (const auto* menu = std::get_if<TContextMenu>(&event)) {
      if (owner_.popupMenu_.Items().empty()) return false;
      owner_.popupMenu_.Popup(WindowLeft() + menu->x, WindowTop() + menu->y);
      return true;
    }
    return false;
  }

  void Show() override { ShowPicture(Handle(), owner_.picture_); }

 private:
  TPaintBox& owner_;
};

namespace {

std::vector<TPaintBox*>& Dirty() {
  static std::vector<TPaintBox*> dirty;
  return dirty;
}

}  // namespace

void MarkForRepaint(TPaintBox& surface) {
  if (std::find(Dirty().begin(), Dirty().end(), &surface) == Dirty().end()) Dirty().push_back(&surface);
}

void ForgetRepaint(TPaintBox& surface) { std::erase(Dirty(), &surface); }

void FlushRepaints() {
  UpdateCovered();
  std::vector<TPaintBox*> dirty;
  dirty.swap(Dirty());
  // Called directly, not through the control's table: showing pictures never reaches a handler,
  // which the pause before a long answer's rest relies on (asyncify-list).
  for (TPaintBox* surface : dirty) surface->peer_.Show();
}

TPaintBox::TPaintBox(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      picture_(width, height),
      canvas_(picture_) {
  peer_.SetAccessible("img", "", "");
  canvas_.SetOnChange([this] { Repaint(); });
  PaintBackground();
}

void TPaintBox::Repaint() { MarkForRepaint(*this); }

}  // namespace ui
