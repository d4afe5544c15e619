#include "platform/ui/qr_code.h"

namespace ui {

void ShowQrCode(TForm&, const std::string&) {}

}  // namespace ui
