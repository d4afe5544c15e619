#pragma once

#include <optional>
#include <string>

#include "dialogs.h"

namespace ui {

// The platform's own dialogs behind AskSaveFileName, ShowErrorMessage and AskQuestion, which its backend
// supplies; the hooks of the tests stand in front of them.
std::optional<std::string> PlatformSaveDialog(const TSaveDialogOptions& options);
void PlatformErrorMessage(const std::string& text);
bool PlatformQuestion(const std::string& text, const std::string& yes);

}  // namespace ui
