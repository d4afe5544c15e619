#include "radio_button.h"

namespace ui {

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : QRadioButton(QString::fromStdString(caption), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked && OnClick) OnClick();
  });
}

}  // namespace ui
