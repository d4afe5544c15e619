#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ui {

// What a save dialog offers: its title, the file name it suggests, its one filter (as
// "PNG-Bild (*.png)") and the extension, without the dot, given to a name typed without one.
struct TSaveDialogOptions {
  std::string Title;
  std::string FileName;
  std::string Filter;
  std::string Extension;
};

// Asks the user where to save, starting in the folder of the last file chosen (at first the home
// folder), and asks before an existing file is replaced. The path chosen, with the extension
// added when its file name has none; nothing when the user cancels.
std::optional<std::string> AskSaveFileName(const TSaveDialogOptions& options);

// Tells the user what went wrong, in a message box with a warning sign, and waits until it is
// closed.
void ShowErrorMessage(const std::string& text);

// Asks the user a question before something that cannot be undone: true when the user goes on
// with `yes` (the caption of the button that does it), false for "Abbrechen" or closing the box.
bool AskQuestion(const std::string& text, const std::string& yes);

// `path` with ".extension" added when the name after its last '/' has no extension of its own:
// no '.', or nothing after its last '.'.
std::string WithExtension(const std::string& path, const std::string& extension);

// Stand-ins for the dialogs, so that tests never open a modal window: an empty function leaves
// the real dialog in place. The answer of AskSaveFileName's stand-in is what the user typed, so
// it gets the extension too; an empty answer counts as cancelled.
struct TDialogHooks {
  std::function<std::optional<std::string>(const TSaveDialogOptions&)> AskSaveFileName;
  std::function<void(const std::string& text)> ShowErrorMessage;
  std::function<bool(const std::string& text)> AskQuestion;
};

// Puts `hooks` in place and returns those in place before.
TDialogHooks SetDialogHooks(TDialogHooks hooks);

}  // namespace ui
