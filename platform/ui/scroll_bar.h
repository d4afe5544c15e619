#pragma once

#include <functional>

#include "control.h"
#include "keys.h"
#include "views.h"

namespace ui {

// A horizontal slider moving in steps of 1 between Min and Max.
//
// A new position, set by the user or by SetPosition (limited to Min … Max first), runs
// OnChange before returning; setting the current position again does nothing. The user moves it
// by 1 with each arrow or trough click, each arrow key or page key (Right, Down and Page Down
// towards Max) and each notch of the wheel, to Min and Max with Home and End, and through every
// position passed while dragging the thumb.
class TScrollBar : public TControl {
 public:
  TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);

  // A key pressed while the slider has the focus: the arrow and page keys step by 1, Home and
  // End go to Min and Max. False for other keys.
  bool KeyDown(TKey key, TShiftState shift);

  std::function<void()> OnChange;

 private:
  class Peer;  // the platform's scroll bar
  // Sets the range at creation (a Max below Min is Min, the position limited to the range),
  // without OnChange.
  void SetRange(int min, int max, int position);

  TRangeView& view_;
  int min_ = 0;
  int max_ = 0;
  int position_ = 0;
};

}  // namespace ui
