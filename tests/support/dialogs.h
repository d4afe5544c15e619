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
                                    [this](const std::string& text) { messages.push_back(text); },
                                    [this](const std::string& text) { return Answer(text); }});
  }
  // Stands in for the message box only: the save dialog is the platform's own.
  struct WithRealSaveDialog {};
  explicit ScopedDialogs(WithRealSaveDialog) {
    previous_ = ui::SetDialogHooks({{},
                                    [this](const std::string& text) { messages.push_back(text); },
                                    [this](const std::string& text) { return Answer(text); }});
  }
  ~ScopedDialogs() { ui::SetDialogHooks(std::move(previous_)); }
  ScopedDialogs(const ScopedDialogs&) = delete;
  ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  std::deque<std::optional<std::string>> answers;  // nullopt: the user cancels
  std::vector<ui::TSaveDialogOptions> asked;
  std::vector<std::string> messages;
  std::deque<bool> questionAnswers;  // the user's answers to the questions; none left: "Abbrechen"
  std::vector<std::string> questions;

 private:
  bool Answer(const std::string& text) {
    questions.push_back(text);
    if (questionAnswers.empty()) return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }

  ui::TDialogHooks previous_;
};
