#pragma once

#include <QImage>
#include <QMainWindow>
#include <functional>
#include <string>

#include "color.h"
#include "control.h"
#include "font.h"

namespace ui {

// The window. As a control it is its client area, which holds the window's top-level
// controls and fills the window; a window smaller than the controls need shows scroll bars.
class TForm : private QMainWindow, public TControl {
 public:
  TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font);

  std::string Caption() const { return windowTitle().toStdString(); }
  void SetIcon(const QImage& icon);

  // Shows the window at the screen's whole working area and makes it the active window.
  void ShowMaximized();
  // Shows the window just large enough for all its controls and makes it the active window.
  void Show();
  // Closes the window: it takes no more input, and the program ends with its last window.
  void Close();

  // The top-level window itself, for the platform layer and for tests that send it input.
  QWidget& Window() { return *this; }
  const QWidget& Window() const { return *this; }

  // Pointer moves over the client area itself, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;
  // The window becomes the active window of the program for the first time.
  std::function<void()> OnActivate;

 private:
  class ClientWidget;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

  bool activated_ = false;
};

}  // namespace ui
