#pragma once

#include <QCheckBox>
#include <functional>
#include <string>

namespace ui {

// A check box. A new state, set by the user or by SetChecked, runs OnClick before returning;
// setting the current state again does nothing.
class TCheckBox : public QCheckBox {
 public:
  TCheckBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

  std::function<void()> OnClick;
};

}  // namespace ui
