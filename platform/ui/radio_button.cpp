#include "radio_button.h"

#include <QKeyEvent>
#include <climits>
#include <cstdlib>

#include "accessibility.h"

namespace ui {

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : QRadioButton(QString::fromStdString(caption), WidgetOf(parent)), TControl(*this, parent) {
  setGeometry(left, top, width, height);
  SetAccessibleRole(*this, QAccessible::RadioButton);
  // The toolkit's own exclusiveness also takes in the buttons of panels inside the parent; the
  // group is kept here instead.
  setAutoExclusive(false);
  connect(this, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked && OnClick) OnClick();
  });
}

std::vector<QRadioButton*> TRadioButton::Group() const {
  std::vector<QRadioButton*> group;
  for (QObject* sibling : parent()->children()) {
    auto* button = qobject_cast<QRadioButton*>(sibling);
    if (button != nullptr && button != this) group.push_back(button);
  }
  return group;
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  if (checked) {
    for (QRadioButton* other : Group()) other->setChecked(false);
  }
  setChecked(checked);
}

void TRadioButton::nextCheckState() { SetChecked(true); }

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  // The nearest button of the group in the arrow's direction, by the centres.
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    default:
      QRadioButton::keyPressEvent(event);
      return;
  }
  const QPoint from = geometry().center();
  QRadioButton* nearest = nullptr;
  int nearestDistance = INT_MAX;
  for (QRadioButton* other : Group()) {
    if (other->isHidden() || !other->isEnabled()) continue;
    const QPoint offset = other->geometry().center() - from;
    const int along = offset.x() * dx + offset.y() * dy;
    if (along <= 0) continue;
    const int distance = along + 2 * std::abs(offset.x() * dy + offset.y() * dx);
    if (distance < nearestDistance) {
      nearest = other;
      nearestDistance = distance;
    }
  }
  if (nearest == nullptr) return;  // at the end of the group
  nearest->setFocus(Qt::TabFocusReason);
  nearest->click();
}

}  // namespace ui
