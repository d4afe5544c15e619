#pragma once

#include <initializer_list>

namespace ui {

class TControl;

// The order in which Tab visits the controls: the listed ones in this order, the others after them
// (focus_rules.h).
void SetTabOrder(std::initializer_list<TControl*> controls);

}  // namespace ui
