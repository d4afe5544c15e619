#pragma once

#include <string>

namespace ui {

// Where the program's state travels as a link: the site's address with the state as its fragment.

// The link the program was started with: in the browser the page's own address, on the desktop
// the first argument of the command line (a whole link or its fragment alone); empty when none.
std::string StartLink(int argc, char** argv);

// The page's address shows `fragment` (the text after '#') without a new entry in the browser's
// history. The desktop has no address to show.
void ShowStateFragment(const std::string& fragment);

// The address links to the program begin with: in the browser the page's own, without its
// fragment; on the desktop the site's public address given when it was built. Empty where none is
// known, and then the program offers no link.
std::string SiteAddress();

}  // namespace ui
