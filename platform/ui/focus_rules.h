#pragma once

namespace ui {

class TControl;

// Which controls the keyboard focus may reach, whatever the platform. Tab stops only at controls
// the user can see (which the platform tells), and a group of radio buttons is one stop, its
// checked button.

// An unchecked radio button whose group has a checked one: Tab passes it by.
bool PassedByTab(const TControl& control);

}  // namespace ui
