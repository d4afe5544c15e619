#include "platform/ui/qr_code.h"

#include "dom_bridge.h"
#include "platform/rtl/translation.h"

namespace ui {

// The page shows the code over the whole browser window, above the program's window
// (dom_bridge_qr_code.js), and closes it itself.
void ShowQrCode(TForm&, const std::string& text) {
  vd_show_qr_code(
      text.c_str(), rtl::Tr("QR-Code des Links"),
      rtl::Tr("Der QR-Code konnte nicht gezeigt werden: ein Teil der Seite ließ sich nicht laden."));
}

}  // namespace ui
