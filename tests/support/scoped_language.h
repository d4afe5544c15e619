#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/rtl/translation.h"

// While in scope, the program's texts come from `language`'s catalog under `catalogs`, as a
// locale's LANGUAGE chooses it; after it, in German again.
class ScopedLanguage {
 public:
  ScopedLanguage(const std::string& language, const std::string& catalogs) {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    previousMessages_ = messages != nullptr ? messages : "C";
    // The C locale ignores LANGUAGE; the C library's UTF-8 one does not.
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", language.c_str(), 1);
    rtl::SetCatalogFolder(catalogs);
  }
  ~ScopedLanguage() {
    unsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, previousMessages_.c_str());
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::string previousMessages_;
};
