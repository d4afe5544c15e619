#pragma once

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
class TScrollBar : public TControl {
 public:
  TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max, int position);

  int Min() const;
  int Max() const;
  int Position() const;
  void SetPosition(int position);

  std::function<void()> OnChange;

 private:
  class Peer;  // the platform's scroll bar
  Peer& peer_;
};

}  // namespace ui
