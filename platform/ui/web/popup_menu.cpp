#include "platform/ui/popup_menu.h"

namespace ui {

// In the browser the pictures' menus are not offered yet: entries are kept, nothing pops up.
class TMenuItem::Peer {
 public:
  bool enabled = true;
};

class TPopupMenu::Peer {
 public:
  std::vector<std::unique_ptr<TMenuItem::Peer>> entries;
};

TMenuItem::TMenuItem(Peer& peer, std::string caption) : peer_(peer), caption_(std::move(caption)) {}

bool TMenuItem::Enabled() const { return peer_.enabled; }

void TMenuItem::SetEnabled(bool enabled) { peer_.enabled = enabled; }

TPopupMenu::TPopupMenu(TControl&) : peer_(new Peer) {}

TPopupMenu::~TPopupMenu() { delete peer_; }

TMenuItem& TPopupMenu::Add(const std::string& caption, std::function<void()> onClick) {
  peer_->entries.push_back(std::make_unique<TMenuItem::Peer>());
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*peer_->entries.back(), caption)));
  items_.back()->OnClick = std::move(onClick);
  return *items_.back();
}

void TPopupMenu::Popup(int, int) {}

bool TPopupMenu::Showing() const { return false; }

}  // namespace ui
