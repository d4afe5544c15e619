#include "platform/ui/address.h"

#include <utility>

#include "site_address.h"

namespace ui {

namespace {

std::string& Site() {
  static std::string address = VELMORAT_SITE_ADDRESS;
  return address;
}

}  // namespace

// Qt has taken its own options out of the command line by now: the first argument left is the link.
std::string StartLink(int argc, char** argv) {
  return argc > 1 && argv[1] != nullptr ? argv[1] : std::string();
}

void ShowStateFragment(const std::string&) {}

std::string SiteAddress() { return Site(); }

void SetSiteAddress(std::string address) { Site() = std::move(address); }

}  // namespace ui
