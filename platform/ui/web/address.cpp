#include "platform/ui/address.h"

namespace ui {

std::string StartLink(int, char**) { return {}; }

void ShowStateFragment(const std::string&) {}

std::string SiteAddress() { return {}; }

}  // namespace ui
