#pragma once

#include "bitmap.h"

namespace ui {

// The system clipboard.
class TClipboard {
 public:
  // Replaces the clipboard's contents with a copy of the bitmap.
  void Assign(const TBitmap& bitmap);
};

TClipboard& Clipboard();

}  // namespace ui
