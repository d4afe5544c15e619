#pragma once

#include <functional>
#include <string>

#include "control.h"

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

  std::string Caption() const { return caption_; }
  bool Checked() const;
  void SetChecked(bool checked);

  std::function<void()> OnClick;

 private:
  class Peer;  // the platform's radio button
  Peer& peer_;
  std::string caption_;
};

}  // namespace ui
