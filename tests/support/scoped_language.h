#pragma once

#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"

// While in scope, the program's texts come from `language`'s catalog under `catalogs` ("": the
// locale's choice among them); after it, no catalog is read again (German), and numbers have the
// decimal separator they had before.
class ScopedLanguage {
 public:
  ScopedLanguage(const std::string& language, const std::string& catalogs)
      : separator_(rtl::FormatSettings().DecimalSeparator) {
    rtl::SetCatalogFolder(catalogs);
    rtl::ChooseLanguage(language);
  }
  ~ScopedLanguage() {
    rtl::ChooseLanguage("");
    rtl::SetCatalogFolder("");
    rtl::FormatSettings().DecimalSeparator = separator_;
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  char separator_;
};
