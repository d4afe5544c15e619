#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "native_control.h"

namespace ui {

class TScrollBar::Peer : public TNativeControl {
 public:
  Peer(TScrollBar& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_SCROLL_BAR, left, top, width, height), owner_(owner) {}

  bool OnEvent(int type, int a, int b, int c) override {
    switch (type) {
      case VD_EV_KEY_DOWN:
        if (c != 0) return false;
        switch (a) {
          case VD_KEY_RIGHT:
          case VD_KEY_DOWN:
          case VD_KEY_PAGE_DOWN:
            owner_.SetPosition(position + 1);
            return true;
          case VD_KEY_LEFT:
          case VD_KEY_UP:
          case VD_KEY_PAGE_UP:
            owner_.SetPosition(position - 1);
            return true;
          case VD_KEY_HOME:
            owner_.SetPosition(min);
            return true;
          case VD_KEY_END:
            owner_.SetPosition(max);
            return true;
          default:
            return false;
        }
      case VD_EV_WHEEL:  // a notch away from the user moves towards Min
        owner_.SetPosition(position - a);
        return true;
      case VD_EV_THUMB_DRAG:
        owner_.SetPosition(a);
        return true;
      case VD_EV_CLICK:
        // An arrow, or the trough on either side of the thumb: one step.
        owner_.SetPosition(position + (a < ThumbLeft() ? -1 : a >= ThumbLeft() + ThumbLength() ? 1 : 0));
        static_cast<void>(b);
        return true;
      default:
        return false;
    }
  }

  int min = 0, max = 0, position = 0;

 private:
  // The geometry the page draws: arrows as wide as the bar is high at most 16, the thumb's length
  // its share of the trough, at least 8 pixels.
  int Arrow() const { return std::min(16, Width() / 2); }
  int ThumbLength() const {
    const int trough = Width() - 2 * Arrow();
    return std::min(trough, std::max(8, trough / (max - min + 1)));
  }
  int ThumbLeft() const {
    const int trough = Width() - 2 * Arrow();
    if (max == min) return Arrow();
    return Arrow() + static_cast<int>(std::lround(static_cast<double>(position - min) * (trough - ThumbLength()) / (max - min)));
  }

  TScrollBar& owner_;
};

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), peer_(static_cast<Peer&>(Native())) {
  peer_.min = min;
  peer_.max = std::max(min, max);
  peer_.position = std::clamp(position, peer_.min, peer_.max);
  vd_set_range(peer_.Handle(), peer_.min, peer_.max, peer_.position);
}

int TScrollBar::Min() const { return peer_.min; }
int TScrollBar::Max() const { return peer_.max; }
int TScrollBar::Position() const { return peer_.position; }

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, peer_.min, peer_.max);
  if (position == peer_.position) return;
  peer_.position = position;
  vd_set_range(peer_.Handle(), peer_.min, peer_.max, position);
  if (OnChange) OnChange();
}

}  // namespace ui
