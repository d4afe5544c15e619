#pragma once

#include <QFont>

#include "platform/ui/font.h"

namespace ui {

// The Qt font for `font`: the named face when the system has it, otherwise a substitute of
// the same kind (sans-serif, serif or script) at the same pixel height and weight.
QFont ToQFont(const TFont& font);

}  // namespace ui
