/*
 * Builds a popup menu from a QMenu, with one QAction behind each entry. Add ties the two together,
 * and a triggered action runs its entry's OnClick, looked up at that moment.
 */
#include "popup_menu.h"

#include <QAction>
#include <QMenu>

namespace ui {

TMenuItem::TMenuItem(QAction& action, std::string caption) : action_(action), caption_(std::move(caption)) {}

bool TMenuItem::Enabled() const { return action_.isEnabled(); }

void TMenuItem::SetEnabled(bool enabled) { action_.setEnabled(enabled); }

TPopupMenu::TPopupMenu(QWidget& owner) : menu_(new QMenu(&owner)) {}

// The QMenu is a child of the owner widget, which deletes it.
TPopupMenu::~TPopupMenu() = default;

TMenuItem& TPopupMenu::Add(const std::string& caption, std::function<void()> onClick) {
  // An ampersand would mark the next letter as the entry's key; the caption shows as it stands.
  QString text = QString::fromStdString(caption);
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  QAction* action = menu_->addAction(text);
  items_.push_back(std::unique_ptr<TMenuItem>(new TMenuItem(*action, caption)));
  TMenuItem* item = items_.back().get();
  item->OnClick = std::move(onClick);
  // The captured pointer stays good when items_ grows, since the vector moves the unique_ptrs and
  // not the entries.
  QObject::connect(action, &QAction::triggered, menu_, [item] {
    if (item->OnClick) item->OnClick();
  });
  return *item;
}

void TPopupMenu::Popup(int x, int y) {
  if (items_.empty() || menu_->isVisible()) return;
  if (OnPopup) OnPopup();
  menu_->popup(QPoint(x, y));
}

bool TPopupMenu::Showing() const { return menu_->isVisible(); }

QWidget& TPopupMenu::Widget() { return *menu_; }

}  // namespace ui
