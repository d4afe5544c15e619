#pragma once

#include <QWidget>

#include "font.h"

namespace ui {

// The mouse pointer shown over a control.
enum class TCursor { crDefault, crCross };

// What every control of the window has: a parent, a place, its own visibility, an enabled
// state and a font. The window and its tests speak to controls only through these properties
// and those of the control kinds; the Qt widget behind a control is reached through Widget()
// by the platform layer and by tests that send it real input.
class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // The control this one lies in; none for a window of its own.
  TControl* Parent() const { return parent_; }

  // Place in the parent's client area and size, in pixels.
  int Left() const { return widget_.x(); }
  int Top() const { return widget_.y(); }
  int Width() const { return widget_.width(); }
  int Height() const { return widget_.height(); }

  // The control's own visibility: a control inside a hidden parent keeps it, but is not shown.
  virtual bool Visible() const { return !widget_.isHidden(); }
  virtual void SetVisible(bool visible) { widget_.setVisible(visible); }
  // Visible itself and inside visible parents up to the window, which is shown.
  bool Showing() const { return widget_.isVisible(); }

  bool Enabled() const { return widget_.isEnabled(); }
  void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

  // Face, height, weight and text colour; the controls inside take them unless they have their own.
  virtual void SetFont(const TFont& font);
  void SetCursor(TCursor cursor);

  QWidget& Widget() { return widget_; }
  const QWidget& Widget() const { return widget_; }

 protected:
  // `widget` is the control's own Qt widget, created with the parent's widget as its parent.
  TControl(QWidget& widget, TControl* parent) : widget_(widget), parent_(parent) {}
  ~TControl() = default;  // the Qt widget tree destroys controls, never a TControl pointer

  // The Qt parent for a control lying in `parent`.
  static QWidget* WidgetOf(TControl* parent) { return parent != nullptr ? &parent->Widget() : nullptr; }

 private:
  QWidget& widget_;
  TControl* parent_;
};

}  // namespace ui
