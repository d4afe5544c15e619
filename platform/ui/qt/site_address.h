#pragma once

#include <string>

namespace ui {

// Replaces the address SiteAddress gives (the one the build was given), for tests and tools that
// need the program's links; an empty address takes them away again.
void SetSiteAddress(std::string address);

}  // namespace ui
