#pragma once

#include <QScrollBar>
#include <functional>

#include "control.h"

namespace ui {

// A horizontal slider moving in steps of 1 between Min and Max.
//
// A new position, set by the user or by SetPosition (limited to Min … Max first), runs
// OnChange before returning; setting the current position again does nothing. The user moves it
// by 1 with each arrow or trough click, each arrow key or page key (Right, Down and Page Down
// towards Max) and each notch of the wheel, to Min and Max with Home and End, and through every
// position passed while dragging the thumb.
class TScrollBar : private QScrollBar, public TControl {
 public:
  TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }

  std::function<void()> OnChange;

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  int wheelRemainder_ = 0;  // angle delta not yet worth a whole step
};

}  // namespace ui
