#include "edit.h"

namespace ui {

TEdit::TEdit(QWidget* parent, int left, int top, int width, int height, const std::string& text)
    : QLineEdit(QString::fromStdString(text), parent) {
  setGeometry(left, top, width, height);
}

}  // namespace ui
