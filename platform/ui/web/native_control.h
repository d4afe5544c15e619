#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dom_bridge.h"
#include "page_event.h"
#include "platform/ui/color.h"
#include "platform/ui/control.h"

namespace ui {

// The page element behind a control. It knows its place and state, so that the rules the desktop
// takes from its toolkit (what the user can see, where the keyboard focus may go) are computed
// here over the same controls. Each control kind's peer derives from this and answers the page's
// events in OnEvent.
class TNativeControl {
 public:
  TNativeControl(TControl& owner, TControl* parent, VdKind kind, int left, int top, int width, int height);
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;
  virtual ~TNativeControl();

  int Handle() const { return handle_; }
  TControl& Owner() const { return owner_; }
  TNativeControl* Parent() const { return parent_; }
  const std::vector<TNativeControl*>& Children() const { return children_; }
  // The children from front to back: windowed ones in front of graphic ones, later in front of
  // earlier.
  std::vector<TNativeControl*> FrontToBack() const;
  VdKind Kind() const { return kind_; }
  // False for the window's client area, which is the page's host element itself.
  bool HasElement() const { return kind_ != VdKind{}; }
  bool Windowed() const { return kind_ != VD_LABEL && kind_ != VD_IMAGE && kind_ != VD_CANVAS && kind_ != VD_SHAPE; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  // Shown and inside shown parents up to the window.
  bool Showing() const;
  // Enabled itself and inside enabled parents.
  bool EnabledAll() const;
  // Hidden whole by an opaque control in front of it (covering.h): the page does not draw it.
  void SetCovered(bool covered);

  // The font the element's text takes: its own, else its parent's, up to the window's.
  TFont Font() const;
  void SetOwnFont(const TFont& font) { font_ = font; }

  // What a screen reader is told: the role ("" for the element's own), name and description.
  void SetAccessible(const std::string& role, const std::string& name, const std::string& description);
  const std::string& AccessibleName() const { return accessibleName_; }
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  const std::string& AccessibleRole() const { return accessibleRole_; }

  // The page's event for this element; true when handled (the page then does nothing of its own).
  virtual bool OnEvent(const TPageEvent& event);

  // Hands the page what the element shows now (a surface's picture).
  virtual void Show() {}

  // Where this element lies in the window's client area.
  int WindowLeft() const;
  int WindowTop() const;

  // The element with `handle`, none when there is no such element (any more).
  static TNativeControl* Find(int handle);
  // The window's client area (the element without a parent), none before the window exists.
  static TNativeControl* Window();

 private:
  TControl& owner_;
  TNativeControl* parent_;
  VdKind kind_;
  int handle_;
  int left_, top_, width_, height_;
  bool visible_ = true;
  bool covered_ = false;
  bool enabled_ = true;
  bool tabStop_;
  std::vector<TNativeControl*> children_;
  std::optional<TFont> font_;
  std::string accessibleRole_, accessibleName_, accessibleDescription_;
};

// The peer of a control kind that needs nothing beyond the common element.
class TWebPeer : public TNativeControl {
 public:
  using TNativeControl::TNativeControl;
};

// A colour as the page takes it: 0xRRGGBB.
inline std::uint32_t RgbOf(TColor color) {
  return static_cast<std::uint32_t>(RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color));
}

}  // namespace ui
