#pragma once

#include <functional>
#include <vector>

namespace ui {

class TControl;

// Which controls the keyboard focus may reach and in which order, whatever the platform. Tab stops
// only at controls the platform lets take the focus from Tab and the user can see (which the
// platform tells), and a group of radio buttons is one stop, its checked button. The order is set
// with SetTabOrder (tab_order.h).

// An unchecked radio button whose group has a checked one: Tab passes it by.
bool PassedByTab(const TControl& control);

// The controls of `window` in the order Tab visits them: those given to SetTabOrder first, in that
// order, then the others in the order they were created, each before the controls lying in it.
std::vector<TControl*> TabChain(const TControl& window);

// The control Tab (forward) or Shift+Tab moves the focus to from `from` (none: from the chain's
// start): the next in the chain, round to its start, that `mayTake` (the platform: it takes the
// focus from Tab and can be seen) and that Tab does not pass by. None when no control can take it.
TControl* NextTabStop(const TControl& window, const TControl* from, bool forward,
                      const std::function<bool(const TControl&)>& mayTake);

// What a backend does with the order SetTabOrder was given for one window, where its platform keeps
// one of its own (the desktop's toolkit gives the focus of a newly active window by it).
void ShowTabOrder(const std::vector<TControl*>& order);

// A control going: it leaves the order.
void ForgetTabOrder(const TControl& control);

}  // namespace ui
