#pragma once

#include <QWidget>

#include "font.h"

namespace ui {

// The mouse pointer shown over a control.
enum class TCursor { crDefault, crCross };

// Whether a control is a window of its own (panels, buttons, edits, scroll bars, …), which always
// lies in front of the graphic controls of the same parent (labels, images, paint boxes).
enum class TControlKind { Windowed, Graphic };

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
  // Hiding the control that has the keyboard focus, or covering it with a panel, passes the
  // focus on to a control the user can see.
  virtual bool Visible() const { return !widget_.isHidden(); }
  virtual void SetVisible(bool visible);
  // Visible itself and inside visible parents up to the window, which is shown.
  bool Showing() const { return widget_.isVisible(); }

  bool Enabled() const { return widget_.isEnabled(); }
  void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

  // Face, height, weight and text colour; the controls inside take them unless they have their own.
  virtual void SetFont(const TFont& font);
  void SetCursor(TCursor cursor);

  // Whether the control paints through an off-screen buffer first. Every control here does
  // (the toolkit paints double-buffered); the setting is kept for the window to state it.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool doubleBuffered) { doubleBuffered_ = doubleBuffered; }

  // What a screen reader says of the control: its name and, where it helps, a description.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);
  // For a control whose content the program draws (a plot): what it shows now, as its description.
  // A change is announced to screen readers as a change of the control's value.
  void SetShownContent(const std::string& description);

  // Whether it has the keyboard focus, and whether Tab stops at it (a click still focuses it).
  bool Focused() const { return widget_.hasFocus(); }
  void SetTabStop(bool tabStop) { widget_.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

  QWidget& Widget() { return widget_; }
  const QWidget& Widget() const { return widget_; }

 protected:
  // `widget` is the control's own Qt widget, created inside ChildArea() of the parent.
  TControl(QWidget& widget, TControl* parent, TControlKind kind = TControlKind::Windowed);
  ~TControl() = default;  // the Qt widget tree destroys controls, never a TControl pointer

  // Where the controls lying in this one are placed: the widget itself unless it scrolls them.
  virtual QWidget& ChildArea() { return widget_; }

  // The Qt parent for a control lying in `parent`.
  static QWidget* WidgetOf(TControl* parent) { return parent != nullptr ? &parent->ChildArea() : nullptr; }

 private:
  QWidget& widget_;
  TControl* parent_;
  bool doubleBuffered_ = false;
};

}  // namespace ui
