#include "accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <mutex>

#include "platform/rtl/translation.h"

namespace ui {

namespace {

constexpr char kRoleProperty[] = "velmorat.accessibleRole";

// A radio button of a group the program keeps: the toolkit's interface would call it a check box,
// since the button is not exclusive in the toolkit's sense.
class RadioButtonInterface final : public QAccessibleWidget {
 public:
  explicit RadioButtonInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }

  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (widget()->isEnabled()) Button()->click();  // as a click: checks it, runs its handler
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  const auto r = static_cast<QAccessible::Role>(role.toInt());
  if (r == QAccessible::RadioButton) return new RadioButtonInterface(widget);
  return new QAccessibleWidget(widget, r);
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(InterfaceFor); });
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void NameScrollBars(QAbstractScrollArea& area) {
  area.verticalScrollBar()->setAccessibleName(QString::fromUtf8(rtl::Tr("Bildlauf senkrecht")));
  area.horizontalScrollBar()->setAccessibleName(QString::fromUtf8(rtl::Tr("Bildlauf waagerecht")));
}

void AnnounceValueChange(QWidget& widget, const QString& value) {
  if (!QAccessible::isActive()) return;  // nobody listens: no interface needs to be made
  QAccessibleValueChangeEvent event(&widget, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
