#include "scroll_bar.h"

namespace ui {

TScrollBar::TScrollBar(TControl* parent, int left, int top, int width, int height, int min, int max,
                       int position)
    : QScrollBar(Qt::Horizontal, WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  setRange(min, max);
  setSingleStep(1);
  setPageStep(1);
  setValue(position);
  connect(this, &QScrollBar::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

}  // namespace ui
