#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "native_control.h"

namespace ui {

class TScrollBar::Peer : public TNativeControl, public TRangeView {
 public:
  Peer(TScrollBar& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_SCROLL_BAR, left, top, width, height), owner_(owner) {}

  void ShowRange(int min, int max, int position) override { vd_set_range(Handle(), min, max, position); }

  bool OnEvent(int type, int a, int b, int c) override {
    switch (type) {
      case VD_EV_KEY_DOWN:
        return c == 0 && owner_.KeyDown(KeyOf(a), ShiftOf(b));
      case VD_EV_WHEEL:  // a notch away from the user moves towards Min
        owner_.SetPosition(owner_.Position() - a);
        return true;
      case VD_EV_THUMB_DRAG:
        owner_.SetPosition(a);
        return true;
      case VD_EV_CLICK:
        // An arrow, or the trough on either side of the thumb: one step.
        owner_.SetPosition(owner_.Position() + (a < ThumbLeft() ? -1 : a >= ThumbLeft() + ThumbLength() ? 1 : 0));
        return true;
      default:
        return false;
    }
  }

 private:
  // The geometry the page draws (VdScrollBarGeometry).
  int Arrow() const { return std::min<int>(VD_SCROLL_ARROW, Width() / 2); }
  int ThumbLength() const {
    const int trough = Width() - 2 * Arrow();
    return std::min(trough, std::max<int>(VD_SCROLL_THUMB_MIN, trough / (owner_.Max() - owner_.Min() + 1)));
  }
  int ThumbLeft() const {
    const int trough = Width() - 2 * Arrow();
    const int min = owner_.Min();
    const int max = owner_.Max();
    if (max == min) return Arrow();
    return Arrow() +
           static_cast<int>(std::lround(static_cast<double>(owner_.Position() - min) * (trough - ThumbLength()) / (max - min)));
  }

  TScrollBar& owner_;
};

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), view_(static_cast<Peer&>(Native())) {
  SetRange(min, max, position);
}

}  // namespace ui
