#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control.h"

namespace ui {

// One entry of a popup menu.
class TMenuItem {
 public:
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A disabled entry is shown greyed and cannot be chosen.
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Runs when the user chooses the entry, after the menu has closed.
  std::function<void()> OnClick;

 private:
  friend class TPopupMenu;
  class Peer;  // the platform's menu entry
  TMenuItem(Peer& peer, std::string caption);

  Peer& peer_;
  std::string caption_;
};

// A menu that pops up at a point of the screen, lists its entries in the order they were added
// and closes when one is chosen, when the user clicks elsewhere or presses Esc. It lives as long
// as the control it belongs to.
class TPopupMenu {
 public:
  explicit TPopupMenu(TControl& owner);
  ~TPopupMenu();
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  // Adds an entry with its caption shown as it stands.
  TMenuItem& Add(const std::string& caption, std::function<void()> onClick);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

  // Runs just before the menu shows, so that the entries can be enabled for the moment.
  std::function<void()> OnPopup;

  // Shows the menu with its top-left corner at (x, y) of the screen, moved inside the screen if it
  // would reach over its edge. Does nothing when the menu has no entries or is showing already.
  void Popup(int x, int y);
  bool Showing() const;

  // The platform's menu, for the backend and the backend's own tests.
  class Peer;
  Peer& Native() const { return *peer_; }

 private:
  Peer* peer_;  // belongs to the owner's platform object and goes with it
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace ui
