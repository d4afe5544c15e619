#pragma once

namespace ui {

// What the program put on the clipboard: a picture (TClipboard::Assign) or text (SetAsText).
enum class TClipboardContent { Picture, Text };

// The page's answer to something put on the clipboard; a refusal is shown.
bool ClipboardAnswered(TClipboardContent content, bool written);

}  // namespace ui
