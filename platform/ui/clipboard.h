#pragma once

#include <string>

#include "bitmap.h"

namespace ui {

// The system clipboard.
class TClipboard {
 public:
  // Replaces the clipboard's contents with a copy of the bitmap.
  void Assign(const TBitmap& bitmap);
  // Replaces the clipboard's contents with the text (UTF-8).
  void SetAsText(const std::string& text);
};

TClipboard& Clipboard();

}  // namespace ui
