#pragma once

#include <QPushButton>
#include <functional>
#include <string>

namespace ui {

// A push button. Click() runs the handler at once, also when the button is disabled.
class TButton : public QPushButton {
 public:
  TButton(QWidget* parent, int left, int top, int width, int height, const std::string& caption);

  void Click();
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  std::function<void()> OnClick;
};

}  // namespace ui
