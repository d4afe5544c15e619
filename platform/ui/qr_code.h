#pragma once

#include <string>

namespace ui {

class TForm;

// Shows `text` as a QR code over the whole window, as large as it fits and sharp at any size, with
// the text written beneath it. Esc, a click or a tap closes it.
void ShowQrCode(TForm& form, const std::string& text);

}  // namespace ui
