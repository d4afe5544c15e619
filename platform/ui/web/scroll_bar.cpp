/*
 * Turns keys, wheel notches, thumb drags and clicks on the page's element into positions of the
 * owner, which holds the peer as its range view. The page reports a click only by its coordinates,
 * so the peer works out the thumb's place with the same geometry the page draws.
 */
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

  bool OnEvent(const TPageEvent& event) override {
    if (const auto* key = std::get_if<TKeyDown>(&event))
      return key->key && owner_.KeyDown(*key->key, key->shift);
    if (const auto* wheel = std::get_if<TWheel>(&event)) {
      owner_.SetPosition(owner_.Position() - wheel->notches);  // a notch away from the user: towards Min
      return true;
    }
    if (const auto* drag = std::get_if<TThumbDrag>(&event)) {
      owner_.SetPosition(drag->position);
      return true;
    }
    if (const auto* click = std::get_if<TClick>(&event)) {
      // An arrow, or the trough on either side of the thumb: one step.
      int step = 0;
      // Left of the thumb steps back and right of it steps on; a click on the thumb itself leaves
      // the step at 0.
      if (click->x < ThumbLeft()) {
        step = -1;
      } else if (click->x >= ThumbLeft() + ThumbLength()) {
        step = 1;
      }
      owner_.SetPosition(owner_.Position() + step);
      return true;
    }
    return false;
  }

 private:
  // The geometry the page draws (VdScrollBarGeometry).
  int Arrow() const { return std::min<int>(VD_SCROLL_ARROW, Width() / 2); }
  // The thumb takes one share of the trough per position: 100 pixels and a range of 0 to 4 give
  // 100 / 5 = 20, unless the minimum length is larger. It never exceeds the trough, and the + 1
  // keeps the divisor from being 0 when Min equals Max.
  int ThumbLength() const {
    const int trough = Width() - 2 * Arrow();
    return std::min(trough, std::max<int>(VD_SCROLL_THUMB_MIN, trough / (owner_.Max() - owner_.Min() + 1)));
  }
  int ThumbLeft() const {
    const int trough = Width() - 2 * Arrow();
    const int min = owner_.Min();
    const int max = owner_.Max();
    // A single position leaves no way to travel, and the division below would be by 0.
    if (max == min) return Arrow();
    // The thumb's left edge travels only the trough less the thumb: with 100, 20, a range of 0 to
    // 4 and position 1 it lies 1 × 80 / 4 = 20 pixels after the arrow.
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
