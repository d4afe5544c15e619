/*
 * Turns keys and program calls into a position kept between Min and Max, shows it through the view
 * and reports a real change through OnChange.
 */
#include "scroll_bar.h"

#include <algorithm>

namespace ui {

void TScrollBar::SetRange(int min, int max, int position) {
  min_ = min;
  // Raised first because std::clamp is undefined when its lower bound lies above the upper.
  max_ = std::max(min, max);
  position_ = std::clamp(position, min_, max_);
  view_.ShowRange(min_, max_, position_);
}

void TScrollBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // Compared after limiting: with Max 10, a step from 10 to 11 becomes 10 again and ends here
  // without OnChange.
  if (position == position_) return;
  position_ = position;
  view_.ShowRange(min_, max_, position_);
  if (OnChange) OnChange();
}

bool TScrollBar::KeyDown(TKey key, TShiftState) {
  switch (key) {
    case TKey::Right:
    case TKey::Down:
    case TKey::PageDown:
      SetPosition(position_ + 1);
      return true;
    case TKey::Left:
    case TKey::Up:
    case TKey::PageUp:
      SetPosition(position_ - 1);
      return true;
    case TKey::Home:
      SetPosition(min_);
      return true;
    case TKey::End:
      SetPosition(max_);
      return true;
    default:
      return false;
  }
}

}  // namespace ui
