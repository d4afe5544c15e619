#include "focus_rules.h"

#include "radio_button.h"

namespace ui {

bool PassedByTab(const TControl& control) {
  if (!control.IsRadioButton()) return false;
  const auto& radio = static_cast<const TRadioButton&>(control);
  if (radio.Checked()) return false;
  for (const TRadioButton* other : radio.Group()) {
    if (other->Checked()) return true;
  }
  return false;
}

}  // namespace ui
