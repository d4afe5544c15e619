#include "check_box.h"

namespace ui {

TCheckBox::TCheckBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption)
    : QCheckBox(QString::fromStdString(caption), parent) {
  setGeometry(left, top, width, height);
  connect(this, &QCheckBox::toggled, this, [this] {
    if (OnClick) OnClick();
  });
}

}  // namespace ui
