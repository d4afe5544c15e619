#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control.h"
#include "keys.h"
#include "views.h"

namespace ui {

// A radio button; the buttons lying directly in one parent exclude each other (buttons of a
// panel inside that parent form a group of their own).
//
// Checking it, by the user or by SetChecked(true), runs OnClick before returning, after the
// parent's other buttons were unchecked (their handlers do not run); checking the checked
// button does nothing, and neither does a click on it. The arrow keys check the neighbouring
// button of the group in their direction.
class TRadioButton : public TControl {
 public:
  TRadioButton(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  bool IsRadioButton() const override { return true; }

  std::string Caption() const { return caption_; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // The other radio buttons lying directly in the same parent.
  std::vector<TRadioButton*> Group() const;

  // A key pressed while the button has the focus: an arrow moves the focus to the nearest shown
  // and enabled button of the group in its direction and checks it. False for other keys.
  bool KeyDown(TKey key, TShiftState shift);

  std::function<void()> OnClick;

 private:
  class Peer;  // the platform's radio button
  TCheckedView& view_;
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ui
