#pragma once

#include <functional>
#include <string>

#include "control.h"
#include "views.h"

namespace ui {

// A check box. A new state, set by the user or by SetChecked, runs OnClick before returning;
// setting the current state again does nothing.
class TCheckBox : public TControl {
 public:
  TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  std::function<void()> OnClick;

 private:
  class Peer;  // the platform's check box
  TCheckedView& view_;
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ui
