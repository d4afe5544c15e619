#pragma once

#include <initializer_list>

namespace ui {

class TControl;

// The order in which Tab visits the controls: the listed ones in this order, the others after them.
void SetTabOrder(std::initializer_list<TControl*> controls);

}  // namespace ui
