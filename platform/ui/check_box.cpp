/*
 * Stores a changed state, then shows it, then runs OnClick.
 */
#include "check_box.h"

namespace ui {

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  view_.ShowChecked(checked);
  if (OnClick) OnClick();
}

}  // namespace ui
