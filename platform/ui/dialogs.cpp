// The dialogs' rules on every platform; the dialogs themselves are the platform's.
#include "dialogs.h"

#include <utility>

#include "platform_dialogs.h"

namespace ui {

namespace {

// Built on the first call, so it is ready however early the program asks for it.
TDialogHooks& Hooks() {
  static TDialogHooks hooks;
  return hooks;
}

}  // namespace

std::string WithExtension(const std::string& path, const std::string& extension) {
  // Dots before the last '/' belong to folder names: in "a.b/c" the name starts at 4 and the dot
  // is at 1, so the extension is still added.
  const std::size_t nameStart = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= nameStart && dot + 1 < path.size();
  return hasExtension ? path : path + "." + extension;
}

std::optional<std::string> AskSaveFileName(const TSaveDialogOptions& options) {
  const std::optional<std::string> answer =
      Hooks().AskSaveFileName ? Hooks().AskSaveFileName(options) : PlatformSaveDialog(options);
  if (!answer || answer->empty()) return std::nullopt;
  return WithExtension(*answer, options.Extension);
}

void ShowErrorMessage(const std::string& text) {
  if (Hooks().ShowErrorMessage) {
    Hooks().ShowErrorMessage(text);
  } else {
    PlatformErrorMessage(text);
  }
}

bool AskQuestion(const std::string& text, const std::string& yes) {
  return Hooks().AskQuestion ? Hooks().AskQuestion(text) : PlatformQuestion(text, yes);
}

// Handing the returned hooks to a later call restores the earlier state.
TDialogHooks SetDialogHooks(TDialogHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }

}  // namespace ui
