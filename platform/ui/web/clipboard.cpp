#include "platform/ui/clipboard.h"

#include "canvas_pixels.h"
#include "clipboard_answer.h"
#include "dom_bridge.h"
#include "platform/rtl/translation.h"

namespace ui {

// The page writes a PNG of the picture; its answer comes back later (ClipboardAnswered).
void TClipboard::Assign(const TBitmap& bitmap) {
  HandToPage(bitmap.Image());
  vd_copy_png();
}

// The page writes the text; its answer comes back later, as the picture's.
void TClipboard::SetAsText(const std::string& text) { vd_copy_text(text.c_str()); }

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

bool ClipboardAnswered(TClipboardContent content, bool written) {
  if (written) return true;
  if (content == TClipboardContent::Text) {
    vd_show_message(
        rtl::Tr("Der Link konnte nicht in die Zwischenablage kopiert werden: "
                "der Browser erlaubt es dieser Seite nicht."));
  } else {
    vd_show_message(
        rtl::Tr("Das Bild konnte nicht in die Zwischenablage kopiert werden: "
                "der Browser erlaubt es dieser Seite nicht."));
  }
  return true;
}

}  // namespace ui
