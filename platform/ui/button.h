#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "control.h"

namespace ui {

// A push button. A user's click runs OnClick while the button is enabled; Click() runs it at
// once, also when the button is disabled.
class TButton : private QPushButton, public TControl {
 public:
  TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return text().toStdString(); }
  void Click();

  std::function<void()> OnClick;
};

}  // namespace ui
