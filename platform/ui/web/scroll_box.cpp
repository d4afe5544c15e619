/*
 * Keeps a vertical scroll position for the controls lying in the box. The range is not stored but
 * worked out from the children at each question, so it follows controls that are added, moved or
 * resized.
 */
#include "platform/ui/scroll_box.h"

#include <algorithm>

#include "native_control.h"

namespace ui {

namespace {

constexpr int kBorder = 2;  // the sunken border on each side

}  // namespace

class TScrollBox::Peer : public TNativeControl {
 public:
  Peer(TScrollBox& owner, TControl* parent, int left, int top, int width, int height)
      : TNativeControl(owner, parent, VD_SCROLL_BOX, left, top, width, height) {}

  // The lowest edge of the controls lying in it.
  int ContentHeight() const {
    int bottom = 0;
    for (const TNativeControl* child : Children()) bottom = std::max(bottom, child->Top() + child->Height());
    return bottom;
  }

  int position = 0;
};

TScrollBox::TScrollBox(TControl* parent, int left, int top, int width, int height)
    : TControl(*new Peer(*this, parent, left, top, width, height), parent), peer_(static_cast<Peer&>(Native())) {}

// The stored position may exceed a range that has shrunk since it was set, so it is limited again
// on reading.
int TScrollBox::VertScrollPosition() const { return std::min(peer_.position, VertScrollRange()); }

void TScrollBox::SetVertScrollPosition(int position) { peer_.position = std::clamp(position, 0, VertScrollRange()); }

int TScrollBox::VertScrollRange() const {
  // Asking for the range also tells the page the current content height.
  vd_set_content_height(peer_.Handle(), peer_.ContentHeight());
  // Content 300 high in a box of 104 leaves 300 - (104 - 4) = 200 to scroll; content that fits
  // gives 0.
  return std::max(0, peer_.ContentHeight() - (peer_.Height() - 2 * kBorder));
}

}  // namespace ui
