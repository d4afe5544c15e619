#include "focus.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "native_control.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/tab_order.h"

namespace ui {

namespace {

// The listed controls' handles, first to last (a control destroyed since is left out).
std::vector<int>& TabOrder() {
  static std::vector<int> order;
  return order;
}

const TNativeControl& RootOf(const TNativeControl& element) {
  const TNativeControl* root = &element;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

bool Contains(const TNativeControl& element, int x, int y) {
  const int left = element.WindowLeft();
  const int top = element.WindowTop();
  return x >= left && y >= top && x < left + element.Width() && y < top + element.Height();
}

// The element the user sees at (x, y) of the window, inside `element`.
const TNativeControl* TopAt(const TNativeControl& element, int x, int y) {
  for (const TNativeControl* child : element.FrontToBack()) {
    if (child->Visible() && Contains(*child, x, y)) return TopAt(*child, x, y);
  }
  return &element;
}

bool IsInside(const TNativeControl* element, const TNativeControl& ancestor) {
  for (; element != nullptr; element = element->Parent()) {
    if (element == &ancestor) return true;
  }
  return false;
}

void AllInOrder(const TNativeControl& element, std::vector<TNativeControl*>& all) {
  for (TNativeControl* child : element.Children()) {
    all.push_back(child);
    AllInOrder(*child, all);
  }
}

// The controls in the order Tab visits them: the listed ones first, the others after them.
std::vector<TNativeControl*> Chain(const TNativeControl& root) {
  std::vector<TNativeControl*> chain;
  for (int handle : TabOrder()) {
    TNativeControl* element = TNativeControl::Find(handle);
    if (element != nullptr && &RootOf(*element) == &root) chain.push_back(element);
  }
  std::vector<TNativeControl*> all;
  AllInOrder(root, all);
  for (TNativeControl* element : all) {
    if (std::find(chain.begin(), chain.end(), element) == chain.end()) chain.push_back(element);
  }
  return chain;
}

}  // namespace

bool CanBeSeen(const TNativeControl& element) {
  if (!element.Showing() || !element.EnabledAll()) return false;
  const int x = element.WindowLeft() + element.Width() / 2;
  const int y = element.WindowTop() + element.Height() / 2;
  return IsInside(TopAt(RootOf(element), x, y), element);
}

bool MoveFocus(bool next) {
  TNativeControl* focused = TNativeControl::Find(vd_focused());
  const TNativeControl* window = focused != nullptr ? &RootOf(*focused) : TNativeControl::Window();
  if (window == nullptr) return false;
  const std::vector<TNativeControl*> chain = Chain(*window);
  if (chain.empty()) return false;
  const auto at = std::find(chain.begin(), chain.end(), focused);
  const long count = static_cast<long>(chain.size());
  long index = at == chain.end() ? (next ? -1 : count) : at - chain.begin();
  for (long step = 0; step < count; ++step) {
    index = ((next ? index + 1 : index - 1) % count + count) % count;
    TNativeControl* candidate = chain[static_cast<std::size_t>(index)];
    if (candidate->TabStop() && !PassedByTab(candidate->Owner()) && CanBeSeen(*candidate)) {
      vd_focus(candidate->Handle());
      return true;
    }
  }
  return false;
}

void KeepFocusWhereItCanBeSeen() {
  const TNativeControl* focused = TNativeControl::Find(vd_focused());
  if (focused != nullptr && !CanBeSeen(*focused)) MoveFocus(true);
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
  for (TControl* control : controls) {
    const int handle = control->Native().Handle();
    auto& order = TabOrder();
    order.erase(std::remove(order.begin(), order.end(), handle), order.end());
    order.push_back(handle);
  }
}

}  // namespace ui
