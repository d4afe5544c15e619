#include "platform/ui/platform_dialogs.h"

#include "dom_bridge.h"

namespace ui {

// The browser decides where a file goes: the name proposed is the answer.
std::optional<std::string> PlatformSaveDialog(const TSaveDialogOptions& options) { return options.FileName; }

void PlatformErrorMessage(const std::string& text) { vd_show_message(text.c_str()); }

// The browser's own question, whose buttons are its own ("OK", "Abbrechen").
bool PlatformQuestion(const std::string& text, const std::string&) {
  return vd_ask_question(text.c_str()) != 0;
}

}  // namespace ui
