#pragma once

#include <string>

#include "platform/rtl/translation.h"

// While in scope, the program's texts come from `language`'s catalog under `catalogs`; after it,
// in the locale's own language again (German in the tests' C locale).
class ScopedLanguage {
 public:
  ScopedLanguage(const std::string& language, const std::string& catalogs) {
    rtl::SetCatalogFolder(catalogs);
    rtl::ChooseLanguage(language);
  }
  ~ScopedLanguage() { rtl::ChooseLanguage(""); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};
