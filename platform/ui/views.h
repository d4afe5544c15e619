#pragma once

namespace ui {

// What a platform's control shows of the state the rules keep (check_box.h, radio_button.h,
// scroll_bar.h): a backend's peer shows what it is given and decides nothing itself.

// A control with two states: a check box or a radio button.
class TCheckedView {
 public:
  virtual void ShowChecked(bool checked) = 0;

 protected:
  ~TCheckedView() = default;
};

// A slider: its range and the position in it.
class TRangeView {
 public:
  virtual void ShowRange(int min, int max, int position) = 0;

 protected:
  ~TRangeView() = default;
};

}  // namespace ui
