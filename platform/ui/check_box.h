#pragma once

#include <QCheckBox>
#include <functional>
#include <string>

#include "control.h"

namespace ui {

// A check box. A new state, set by the user or by SetChecked, runs OnClick before returning;
// setting the current state again does nothing.
class TCheckBox : private QCheckBox, public TControl {
 public:
  TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  std::function<void()> OnClick;
};

}  // namespace ui
