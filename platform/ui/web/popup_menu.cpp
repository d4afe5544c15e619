#include "platform/ui/popup_menu.h"

#include <unordered_map>

#include "dom_bridge.h"
#include "menu_choice.h"
#include "repaint.h"

namespace ui {

class TMenuItem::Peer {
 public:
  bool enabled = true;
};

// The page shows the menu's entries while it is open and knows it by its number; the entries,
// their state and what they do stay here.
class TPopupMenu::Peer {
 public:
  explicit Peer(TPopupMenu& menu);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  const int number;
  std::vector<std::unique_ptr<TMenuItem::Peer>> entries;
};

namespace {

std::unordered_map<int, TPopupMenu*>& Menus() {
  static std::unordered_map<int, TPopupMenu*> menus;
  return menus;
}

int NextMenuNumber() {
  static int number = 0;
  return ++number;
}

}  // namespace

TPopupMenu::Peer::Peer(TPopupMenu& menu) : number(NextMenuNumber()) { Menus()[number] = &menu; }

TPopupMenu::Peer::~Peer() {
  Menus().erase(number);
  vd_menu_close(number);
}

TMenuItem::TMenuItem(Peer& peer, std::string caption) : peer_(peer), caption_(std::move(caption)) {}

// The page gets the captions each time the menu shows.
void TMenuItem::SetCaption(const std::string& caption) { caption_ = caption; }

bool TMenuItem::Enabled() const { return peer_.enabled; }

void TMenuItem::SetEnabled(bool enabled) { peer_.enabled = enabled; }

TPopupMenu::TPopupMenu(TControl&) : peer_(new Peer(*this)) {}

TPopupMenu::~TPopupMenu() { delete peer_; }

TMenuItem& TPopupMenu::Add(const std::string& caption, std::function<void()> onClick) {
  peer_->entries.push_back(std::make_unique<TMenuItem::Peer>());
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*peer_->entries.back(), caption)));
  items_.back()->OnClick = std::move(onClick);
  return *items_.back();
}

// (x, y) lies in the window's client area, the browser edition's screen.
void TPopupMenu::Popup(int x, int y) {
  if (items_.empty() || Showing()) return;
  if (OnPopup) OnPopup();
  std::vector<const char*> captions;
  std::vector<int> enabled;
  for (const auto& item : items_) {
    captions.push_back(item->Caption().c_str());
    enabled.push_back(item->Enabled() ? 1 : 0);
  }
  vd_menu_popup(peer_->number, x, y, captions.data(), enabled.data(), static_cast<int>(items_.size()));
}

bool TPopupMenu::Showing() const { return vd_menu_showing(peer_->number) != 0; }

bool MenuChosen(int menu, int index) {
  const auto found = Menus().find(menu);
  if (found == Menus().end()) return false;
  const auto& items = found->second->Items();
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return false;
  const TMenuItem& item = *items[static_cast<std::size_t>(index)];
  if (!item.Enabled()) return false;
  // A copy: what the entry does may take the menu with it.
  const std::function<void()> onClick = item.OnClick;
  if (onClick) onClick();
  FlushRepaints();
  return true;
}

}  // namespace ui
