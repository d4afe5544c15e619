#include "control.h"

#include <algorithm>

#include "focus_rules.h"

namespace ui {

TControl::TControl(TNativeControl& native, TControl* parent) : native_(&native), parent_(parent) {
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

TControl::~TControl() {
  ForgetTabOrder(*this);
  DestroyNative();
  // Controls whose platform objects go after this one's (a toolkit destroying its own tree) no
  // longer have a parent to leave.
  for (TControl* child : children_) child->parent_ = nullptr;
  if (parent_ != nullptr) std::erase(parent_->children_, this);
}

}  // namespace ui
