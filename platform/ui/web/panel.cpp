#include "platform/ui/panel.h"

#include "native_control.h"
#include "platform/ui/paint_box.h"

namespace ui {

class TPanel::Peer : public TNativeControl {
 public:
  Peer(TPanel& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_PANEL, left, top, width, height), owner_(owner) {}

  bool OnEvent(const TPageEvent& event) override {
    if (const auto* move = std::get_if<TMouseMove>(&event)) {
      if (owner_.OnMouseMove) owner_.OnMouseMove(move->x, move->y);
      return true;
    }
    if (const auto* key = std::get_if<TKeyDown>(&event)) {
      // The menu keys open the surface's menu for a control of this panel: the menu key, or
      // Shift+F10 (Shift alone).
      const bool menuKey =
          key->key == TKey::Menu || (key->key == TKey::F10 && key->shift == TShiftState::ssShift);
      return menuKey && owner_.PopupSurfaceMenu();
    }
    return false;
  }

 private:
  TPanel& owner_;
};

TPanel::TPanel(TControl* parent, int left, int top, int width, int height, TColor color, bool)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent),
      peer_(static_cast<Peer&>(Native())),
      color_(color) {
  peer_.SetAccessible("group", "", "");
  vd_set_color(peer_.Handle(), RgbOf(color));
}

bool TPanel::PopupSurfaceMenu() {
  if (menuSurface_ == nullptr || menuSurface_->PopupMenu().Items().empty() || !menuSurface_->Showing()) return false;
  constexpr int kInset = 10;  // the menu's corner lies this far inside the surface's
  const TNativeControl& surface = menuSurface_->Native();
  menuSurface_->PopupMenu().Popup(surface.WindowLeft() + kInset, surface.WindowTop() + kInset);
  return true;
}

}  // namespace ui
