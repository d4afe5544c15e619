#pragma once

#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "control.h"

namespace ui {

// A radio button; the buttons lying directly in one parent exclude each other (buttons of a
// panel inside that parent form a group of their own).
//
// Checking it, by the user or by SetChecked(true), runs OnClick before returning, after the
// parent's other buttons were unchecked (their handlers do not run); checking the checked
// button does nothing, and neither does a click on it. The arrow keys check the neighbouring
// button of the group in their direction.
class TRadioButton : private QRadioButton, public TControl {
  // A class name of its own, so that its accessible interface is ours and not the toolkit's.
  Q_OBJECT

 public:
  TRadioButton(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked);

  std::function<void()> OnClick;

 private:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;
  // The other radio buttons lying directly in the same parent.
  std::vector<QRadioButton*> Group() const;
};

}  // namespace ui
