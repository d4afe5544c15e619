#pragma once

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

  // The top-level window itself, for showing it and for the platform layer.
  QWidget& Window() { return *this; }
  const QWidget& Window() const { return *this; }

  // Pointer moves over the client area itself, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;

 private:
  class ClientWidget;
};

}  // namespace ui
