#pragma once
// A third platform for the controls, as small as one can be: a place, a size, visibility, an
// enabled state and the keyboard focus per control, and a line of text for what each control
// shows. It decides nothing: what the controls do lives in platform/ui, and the tests call the
// controls' entries as a platform's input would after translating it.
#include <string>

#include "platform/ui/control.h"

namespace ui {

class TNativeControl {
 public:
  TNativeControl(int left, int top, int width, int height)
      : left(left), top(top), width(width), height(height) {}
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  virtual ~TNativeControl() = default;

  int left, top, width, height;
  bool visible = true;
  bool enabled = true;
  std::string shown;  // what the platform shows of the control's state
};

}  // namespace ui

namespace stub {

// The control that has the keyboard focus, none at first.
ui::TControl* Focused();

// What the platform shows of the control's state: "checked" or "unchecked", "MIN..MAX at POSITION".
const std::string& Shown(const ui::TControl& control);

// A control that only holds others (a panel without a look of its own).
class TBox : public ui::TControl {
 public:
  TBox(ui::TControl* parent, int left, int top, int width, int height);
};

}  // namespace stub
