#pragma once

#include <functional>

#include "color.h"
#include "control.h"

namespace ui {

class TPaintBox;

// A coloured container with a raised 1-pixel bevel (or none).
class TPanel : public TControl {
 public:
  TPanel(TControl* parent, int left, int top, int width, int height, TColor color, bool bevel = true);

  TColor Color() const { return color_; }

  // Pointer moves over the panel's own area, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;

  // The surface whose popup menu the menu key and Shift+F10 open, at the surface's top-left,
  // while a control of this panel has the keyboard focus.
  void SetMenuSurface(TPaintBox* surface) { menuSurface_ = surface; }

 private:
  class Peer;  // the platform's panel
  // Opens that surface's menu; false when there is none to open.
  bool PopupSurfaceMenu();

  Peer& peer_;
  TColor color_;
  TPaintBox* menuSurface_ = nullptr;
};

}  // namespace ui
