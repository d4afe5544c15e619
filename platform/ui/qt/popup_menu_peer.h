#pragma once

#include <QMenu>

#include "platform/ui/popup_menu.h"

namespace ui {

// The menu behind a TPopupMenu: a child of its owner's widget, destroyed with it. Tests reach it
// through TPopupMenu::Native() to send it real input.
class TPopupMenu::Peer : public QMenu {
  using QMenu::QMenu;
};

}  // namespace ui
