#pragma once

#include <functional>
#include <string>

#include "color.h"
#include "control.h"
#include "font.h"
#include "pixels.h"

namespace ui {

// The window. As a control it is its client area, which holds the window's top-level
// controls and fills the window; a window smaller than the controls need shows scroll bars.
class TForm : public TControl {
 public:
  TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font);
  ~TForm() override;

  std::string Caption() const { return caption_; }
  void SetIcon(const TPixels& icon);

  // Shows the window at the screen's whole working area and makes it the active window.
  void ShowMaximized();
  // Shows the window just large enough for all its controls and makes it the active window.
  void Show();
  // Closes the window: it takes no more input, and the program ends with its last window.
  void Close();

  // Pointer moves over the client area itself, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;
  // The window becomes the active window of the program for the first time.
  std::function<void()> OnActivate;
  // A character typed without Ctrl or Alt that the control with the focus left alone (the window's
  // own keys); true when the window used it.
  std::function<bool(char32_t character)> OnKeyPress;

 private:
  class Peer;  // the platform's client area, in the platform's window
  Peer& peer_;
  std::string caption_;
};

}  // namespace ui
