#pragma once

#include <optional>

#include "platform/ui/pixels.h"

namespace ui {

// A picture the page decoded before the program started (data/pictures/<name>); none when it is
// missing or damaged (the page has said so in the console).
std::optional<TPixels> PagePicture(const char* name);

}  // namespace ui
