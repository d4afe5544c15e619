#include "focus_rules.h"

#include "radio_button.h"

namespace ui {

bool PassedByTab(const TControl& control) {
  const auto* radio = dynamic_cast<const TRadioButton*>(&control);
  if (radio == nullptr || radio->Checked()) return false;
  for (const TRadioButton* other : radio->Group()) {
    if (other->Checked()) return true;
  }
  return false;
}

}  // namespace ui
