#include "button.h"

namespace ui {

TButton::TButton(TControl* parent, int left, int top, int width, int height, const std::string& caption)
    : QPushButton(QString::fromStdString(caption), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click() {
  if (OnClick) OnClick();
}

}  // namespace ui
