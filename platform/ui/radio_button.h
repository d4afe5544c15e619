#pragma once

#include <QRadioButton>
#include <functional>
#include <string>

#include "control.h"

namespace ui {

// A radio button; the buttons of one parent exclude each other.
//
// Checking it, by the user or by SetChecked(true), runs OnClick before returning, after the
// parent's other buttons were unchecked (their handlers do not run); checking the checked
// button does nothing.
class TRadioButton : private QRadioButton, public TControl {
 public:
  TRadioButton(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  std::function<void()> OnClick;
};

}  // namespace ui
