#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

// Stands in for the save dialog and the message box while in scope: answers each save dialog
// with the next of `answers` (as cancelled when none is left) and keeps what was asked and said.
class ScopedDialogs {
 public:
  ScopedDialogs() {
    previous_ = ui::SetDialogHooks({[this](const ui::TSaveDialogOptions& options) {
                                      asked.push_back(options);
                                      if (answers.empty()) return std::optional<std::string>{};
                                      std::optional<std::string> answer = answers.front();
                                      answers.pop_front();
                                      return answer;
                                    },
                                    [this](const std::string& text) { messages.push_back(text); }});
  }
  // Stands in for the message box only: the save dialog is the platform's own.
  struct WithRealSaveDialog {};
  explicit ScopedDialogs(WithRealSaveDialog) {
    previous_ = ui::SetDialogHooks({{}, [this](const std::string& text) { messages.push_back(text); }});
  }
  ~ScopedDialogs() { ui::SetDialogHooks(std::move(previous_)); }
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  std::deque<std::optional<std::string>> answers;  // nullopt: the user cancels
  std::vector<ui::TSaveDialogOptions> asked;
  std::vector<std::string> messages;

 private:
  ui::TDialogHooks previous_;
};
