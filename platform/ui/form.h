#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "color.h"
#include "font.h"

namespace ui {

// The window. Its controls lie on a client area that fills the window; a window smaller than
// the controls need shows scroll bars.
class TForm : public QMainWindow {
 public:
  TForm(const std::string& caption, int clientWidth, int clientHeight, TColor color, const TFont& font);

  // The parent of the window's top-level controls.
  QWidget* ClientArea() const { return client_; }

  // Pointer moves over the client area itself, not over any of its controls.
  std::function<void(int x, int y)> OnMouseMove;

 private:
  class ClientWidget;
  QWidget* client_;
};

}  // namespace ui
