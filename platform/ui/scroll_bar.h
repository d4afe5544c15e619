#pragma once

#include <QScrollBar>
#include <functional>

#include "control.h"

namespace ui {

// A horizontal slider moving in steps of 1 between Min and Max.
//
// A new position, set by the user or by SetPosition (limited to Min … Max first), runs
// OnChange before returning; setting the current position again does nothing.
class TScrollBar : private QScrollBar, public TControl {
 public:
  TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  std::function<void()> OnChange;
};

}  // namespace ui
