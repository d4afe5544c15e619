/*
 * Works out where Tab goes from one list of controls, shared by all windows, and from the tree of
 * parents and children. SetTabOrder fills the list, TabChain takes one window's controls from it
 * and appends the rest, and NextTabStop walks that chain. The list holds bare pointers whose
 * parents are followed, so a control has to leave it through ForgetTabOrder before it is
 * destroyed.
 */
#include "focus_rules.h"

#include <algorithm>
#include <iterator>

#include "radio_button.h"
#include "tab_order.h"

namespace ui {

namespace {

// The controls given to SetTabOrder, first to last, of every window.
std::vector<TControl*>& TabOrder() {
  static std::vector<TControl*> order;
  return order;
}

const TControl& RootOf(const TControl& control) {
  const TControl* root = &control;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

void AllInOrder(const TControl& control, std::vector<TControl*>& all) {
  for (TControl* child : control.Children()) {
    all.push_back(child);
    AllInOrder(*child, all);
  }
}

}  // namespace

bool PassedByTab(const TControl& control) {
  if (!control.IsRadioButton()) return false;
  // The cast is valid only because of the IsRadioButton test above.
  const auto& radio = static_cast<const TRadioButton&>(control);
  if (radio.Checked()) return false;
  for (const TRadioButton* other : radio.Group()) {
    if (other->Checked()) return true;
  }
  // With no button checked, each one of the group stays a stop, so the group can still be reached.
  return false;
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  auto& order = TabOrder();
  for (TControl* control : controls) {
    // Taking the control out first keeps it in the list once; naming it again moves it to the end.
    std::erase(order, control);
    order.push_back(control);
  }
  if (controls.size() == 0) return;
  // The platform sees the order of this window alone.
  const TControl& window = RootOf(**controls.begin());
  std::vector<TControl*> ofWindow;
  std::copy_if(order.begin(), order.end(), std::back_inserter(ofWindow),
               [&window](const TControl* control) { return &RootOf(*control) == &window; });
  ShowTabOrder(ofWindow);
}

void ForgetTabOrder(const TControl& control) { std::erase(TabOrder(), &control); }

std::vector<TControl*> TabChain(const TControl& window) {
  std::vector<TControl*> chain;
  for (TControl* control : TabOrder()) {
    if (&RootOf(*control) == &window) chain.push_back(control);
  }
  std::vector<TControl*> all;
  AllInOrder(window, all);
  for (TControl* control : all) {
    if (std::find(chain.begin(), chain.end(), control) == chain.end()) chain.push_back(control);
  }
  return chain;
}

TControl* NextTabStop(const TControl& window, const TControl* from, bool forward,
                      const std::function<bool(const TControl&)>& mayTake) {
  const std::vector<TControl*> chain = TabChain(window);
  const long count = static_cast<long>(chain.size());
  if (count == 0) return nullptr;
  const auto at = std::find(chain.begin(), chain.end(), from);
  // An unknown `from` starts just outside the chain, so the first step lands on the first control
  // going forward or the last going back.
  long index = at == chain.end() ? (forward ? -1 : count) : at - chain.begin();
  // After `count` steps the walk is back at `from`, which is thus tried last and may be returned
  // itself.
  for (long step = 0; step < count; ++step) {
    // The remainder of a negative number is negative in C++, hence the added count: going back
    // from 0 of 5, -1 % 5 is -1, and (-1 + 5) % 5 is 4.
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    TControl* candidate = chain[static_cast<std::size_t>(index)];
    if (mayTake(*candidate) && !PassedByTab(*candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace ui
