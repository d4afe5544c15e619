// The page's address as the program's link: read once at the start, its fragment kept at the
// program's state (dom_bridge_address.js).
#include "platform/ui/address.h"

#include <cstdlib>
#include <memory>

#include "dom_bridge.h"

namespace ui {

namespace {

// location.href, fragment included; empty when the page could not hand it over.
std::string PageAddress() {
  const std::unique_ptr<char, decltype(&std::free)> address(vd_page_address(), &std::free);
  return address ? std::string(address.get()) : std::string();
}

}  // namespace

// A page opened without '#' starts as the program always does, on its info page: the address
// alone is no link (the window would read all of it as a fragment).
std::string StartLink(int, char**) {
  std::string address = PageAddress();
  return address.find('#') == std::string::npos ? std::string() : address;
}

void ShowStateFragment(const std::string& fragment) { vd_show_fragment(fragment.c_str()); }

std::string SiteAddress() {
  const std::string address = PageAddress();
  return address.substr(0, address.find('#'));
}

}  // namespace ui
