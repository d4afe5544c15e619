#pragma once

#include <QWidget>

#include "platform/ui/control.h"

namespace ui {

// Whether a control is a window of its own (panels, buttons, edits, scroll bars, …), which always
// lies in front of the graphic controls of the same parent (labels, images, paint boxes).
enum class TControlKind { Windowed, Graphic };

// The Qt widget behind a control. Each control kind's widget class derives from its Qt widget
// class and from this; when Qt's widget tree destroys the widget, the control goes with it.
class TNativeControl {
 public:
  TNativeControl(QWidget& widget, TControl& owner, TControlKind kind = TControlKind::Windowed);
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  virtual ~TNativeControl();

  QWidget& Widget() const { return widget_; }
  // The control, none once it has gone ahead of the widget.
  TControl* Owner() const { return owner_; }
  // Where the controls lying in this one are placed: the widget itself unless it scrolls them.
  virtual QWidget& ChildArea() { return widget_; }

  // The Qt parent for a control lying in `parent`.
  static QWidget* ParentWidget(TControl* parent) { return parent != nullptr ? &parent->Native().ChildArea() : nullptr; }

 private:
  friend class TControl;
  QWidget& widget_;
  TControl* owner_;
};

// The widget of a control kind that needs nothing of its Qt class beyond what Qt does itself.
template <class QtWidget>
class TQtPeer : public QtWidget, public TNativeControl {
 public:
  TQtPeer(TControl& owner, TControl* parent, TControlKind kind = TControlKind::Windowed)
      : QtWidget(ParentWidget(parent)), TNativeControl(*this, owner, kind) {}
};

// The widget behind a control, and the top-level window it lies in, for the Qt backend and its
// tests.
inline QWidget& WidgetOf(const TControl& control) { return control.Native().Widget(); }
inline QWidget& WindowOf(const TControl& control) { return *WidgetOf(control).window(); }

}  // namespace ui
