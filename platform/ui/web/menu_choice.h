#pragma once

namespace ui {

// The page's answer when the user chose entry `index` of the menu it knows as `menu`
// (VD_EV_MENU_CHOICE), the menu closed already: runs the entry's OnClick. False when there is no
// such menu or enabled entry.
bool MenuChosen(int menu, int index);

}  // namespace ui
