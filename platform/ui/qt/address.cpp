#include "platform/ui/address.h"

namespace ui {

// Qt has taken its own options out of the command line by now: the first argument left is the link.
std::string StartLink(int argc, char** argv) { return argc > 1 && argv[1] != nullptr ? argv[1] : std::string(); }

void ShowStateFragment(const std::string&) {}

std::string SiteAddress() { return VELMORAT_SITE_ADDRESS; }

}  // namespace ui
