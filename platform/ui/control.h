#pragma once

#include <string>
#include <vector>

#include "font.h"

namespace ui {

// The mouse pointer shown over a control.
enum class TCursor { crDefault, crCross };

// The platform's object behind a control: a widget on the desktop, an element in the browser.
// Each platform's backend defines it; the window and the drawing never look inside.
class TNativeControl;

// What every control of the window has: a parent, a place, its own visibility, an enabled
// state and a font. The window and its tests speak to controls only through these properties
// and those of the control kinds.
//
// A control lying in another belongs to it and is destroyed with it; a control without a parent
// (the window) belongs to whoever created it.
class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  // The control's name in the window ("Button3"), by which the platform knows it too.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);

  // The control this one lies in; none for a window of its own.
  TControl* Parent() const { return parent_; }
  // The controls lying in this one, in the order they were created.
  const std::vector<TControl*>& Children() const { return children_; }
  // Radio buttons lying directly in one parent form a group, which the rules find by this (a
  // question of the kind, without the run-time type information a cast would need).
  virtual bool IsRadioButton() const { return false; }

  // Place in the parent's client area and size, in pixels.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  // The control's own visibility: a control inside a hidden parent keeps it, but is not shown.
  // Hiding the control that has the keyboard focus, or covering it with a panel, passes the
  // focus on to a control the user can see.
  virtual bool Visible() const;
  virtual void SetVisible(bool visible);
  // Visible itself and inside visible parents up to the window, which is shown.
  bool Showing() const;

  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Face, height, weight and text colour; the controls inside take them unless they have their own.
  virtual void SetFont(const TFont& font);
  void SetCursor(TCursor cursor);

  // Whether the control paints through an off-screen buffer first. Every control here does
  // (the platforms paint double-buffered); the setting is kept for the window to state it.
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool doubleBuffered) { doubleBuffered_ = doubleBuffered; }

  // What a screen reader says of the control: its name and, where it helps, a description.
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);
  // For a control whose content the program draws (a plot): what it shows now, as its description.
  // A change is announced to screen readers as a change of the control's value.
  void SetShownContent(const std::string& description);

  // Whether it has the keyboard focus, and whether Tab stops at it (a click still focuses it).
  bool Focused() const;
  // Gives the control the keyboard focus, as Tab would.
  void SetFocus();
  void SetTabStop(bool tabStop);

  // The platform's object behind the control, for the backend and the backend's own tests.
  TNativeControl& Native() const { return *native_; }

 protected:
  // `native` is the control's own platform object, made by the control kind's constructor.
  TControl(TNativeControl& native, TControl* parent);

  // The platform object's own visibility, without the focus rules of SetVisible (a control that
  // never takes the focus, and is shown or hidden for other reasons than the user's).
  void SetPlatformVisible(bool visible);

  // For a control whose platform object goes with something else it owns (the window's frame):
  // from here on destroying the platform object leaves this control alone.
  void ReleaseNative();

 private:
  friend class TNativeControl;
  // The platform's part of destroying the control: its object goes, and with it the controls
  // lying in this one.
  void DestroyNative();

  TNativeControl* native_;
  TControl* parent_;
  std::vector<TControl*> children_;
  std::string name_;
  bool doubleBuffered_ = false;
};

}  // namespace ui
