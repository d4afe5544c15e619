// A language in the browser: the page loads its pictures with words, then answers.
#include "platform/ui/language.h"

#include <utility>

#include "dom_bridge.h"
#include "language_ready.h"
#include "repaint.h"

namespace ui {

namespace {

// What follows once the page has the language asked for last; a newer question replaces it.
std::function<void()>& Waiting() {
  static std::function<void()> waiting;
  return waiting;
}

}  // namespace

void PrepareLanguage(const std::string& language, std::function<void()> ready) {
  Waiting() = std::move(ready);
  vd_prepare_language(language.c_str());
}

bool LanguageReady() {
  std::function<void()> ready = std::exchange(Waiting(), {});
  if (!ready) return false;
  ready();
  FlushRepaints();
  return true;
}

}  // namespace ui
