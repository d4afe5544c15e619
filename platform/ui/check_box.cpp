#include "check_box.h"

namespace ui {

TCheckBox::TCheckBox(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : QCheckBox(QString::fromStdString(caption), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  connect(this, &QCheckBox::toggled, this, [this] {
    if (OnClick) OnClick();
  });
}

}  // namespace ui
