#include "platform/ui/clipboard.h"

#include "canvas_pixels.h"
#include "dom_bridge.h"
#include "clipboard_answer.h"

namespace ui {

// The page writes a PNG of the picture; its answer comes back later (ClipboardAnswered).
void TClipboard::Assign(const TBitmap& bitmap) {
  HandToPage(bitmap.Image());
  vd_copy_png();
}

void TClipboard::SetAsText(const std::string&) {}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

bool ClipboardAnswered(bool written) {
  if (!written) {
    vd_show_message("Das Bild konnte nicht in die Zwischenablage kopiert werden: "
                    "der Browser erlaubt es dieser Seite nicht.");
  }
  return true;
}

}  // namespace ui
