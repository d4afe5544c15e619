#pragma once

#include "control.h"

namespace ui {

// A sunken box that scrolls the controls lying in it. Its scrolling range reaches from the top
// of the box's content to the lowest and rightmost edge of those controls, so a control placed
// above the top shows only its part below it. The vertical scroll bar scrolls pixel by pixel and
// moves the content while its thumb is dragged.
class TScrollBox : public TControl {
 public:
  TScrollBox(TControl* parent, int left, int top, int width, int height);

  int VertScrollPosition() const;
  void SetVertScrollPosition(int position);
  int VertScrollRange() const;  // the largest position

 private:
  class Peer;  // the platform's scrolling box
  Peer& peer_;
};

}  // namespace ui
