#pragma once

#include <functional>
#include <string>

#include "control.h"

namespace ui {

// A push button. A user's click, or Space or Enter while it has the focus, runs OnClick while
// the button is enabled; Click() runs it at once, also when the button is disabled. A caption
// too wide for the button wraps onto further lines at blanks and after hyphens.
class TButton : public TControl {
 public:
  TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const { return caption_; }
  // Another caption, wrapped as the first was (the language changed).
  void SetCaption(const std::string& caption);
  void Click();
  void SetFont(const TFont& font) override;

  std::function<void()> OnClick;

 private:
  class Peer;  // the platform's button
  Peer& peer_;
  std::string caption_;
};

}  // namespace ui
