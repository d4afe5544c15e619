#include "platform/ui/radio_button.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <climits>
#include <cstdlib>
#include <vector>

#include "accessibility.h"
#include "native_control.h"

namespace ui {

class TRadioButton::Peer : public QRadioButton, public TNativeControl {
  // A class name of its own, so that its accessible interface is ours and not the toolkit's.
  Q_OBJECT

 public:
  Peer(TRadioButton& owner, TControl* parent)
      : QRadioButton(ParentWidget(parent)), TNativeControl(*this, owner), owner_(owner) {}

  // The other radio buttons lying directly in the same parent.
  std::vector<QRadioButton*> Group() const {
    std::vector<QRadioButton*> group;
    for (QObject* sibling : parent()->children()) {
      auto* button = qobject_cast<QRadioButton*>(sibling);
      if (button != nullptr && button != this) group.push_back(button);
    }
    return group;
  }

 private:
  void nextCheckState() override { owner_.SetChecked(true); }

  void keyPressEvent(QKeyEvent* event) override {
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

  TRadioButton& owner_;
};

TRadioButton::TRadioButton(TControl* parent, int left, int top, int width, int height,
                           const std::string& caption)
    : TControl(*new Peer(*this, parent), parent), peer_(static_cast<Peer&>(Native())), caption_(caption) {
  // The role first: a screen reader asks for the button's interface as soon as it has a caption.
  SetAccessibleRole(peer_, QAccessible::RadioButton);
  peer_.setText(QString::fromStdString(caption));
  peer_.setGeometry(left, top, width, height);
  // The toolkit's own exclusiveness also takes in the buttons of panels inside the parent; the
  // group is kept here instead.
  peer_.setAutoExclusive(false);
  QObject::connect(&peer_, &QRadioButton::toggled, &peer_, [this](bool checked) {
    if (checked && OnClick) OnClick();
  });
}

bool TRadioButton::Checked() const { return peer_.isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == peer_.isChecked()) return;
  if (checked) {
    for (QRadioButton* other : peer_.Group()) other->setChecked(false);
  }
  peer_.setChecked(checked);
}

}  // namespace ui

#include "radio_button.moc"
