#pragma once

namespace ui {

// The page's answer to a picture put on the clipboard (TClipboard::Assign); a refusal is shown.
bool ClipboardAnswered(bool written);

}  // namespace ui
