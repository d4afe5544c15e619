#include "translation.h"

#include <libintl.h>

#include <cstddef>

namespace rtl {

namespace {

bool catalogsBound = false;

}  // namespace

void SetCatalogFolder(const std::string& folder) {
  bindtextdomain(kTextDomain, folder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  catalogsBound = true;
}

const char* Tr(const char* german) {
  // The empty text is the catalog's header, never a text of the program.
  if (!catalogsBound || german == nullptr || german[0] == '\0') return german;
  return dgettext(kTextDomain, german);
}

std::string Substitute(const std::string& pattern, const std::vector<std::string>& values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%' || i + 1 == pattern.size()) {
      text += c;
      continue;
    }
    const char next = pattern[i + 1];
    if (next == '%') {
      text += '%';
      ++i;
    } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
      text += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string CatalogLanguage() {
  if (!catalogsBound) return "de";
  // A catalog's header is its translation of the empty text; it names its language.
  const std::string header = dgettext(kTextDomain, "");
  const std::string field = "Language: ";
  const std::size_t at = header.find(field);
  if (at == std::string::npos) return "de";
  const std::size_t from = at + field.size();
  const std::size_t end = header.find('\n', from);
  const std::string language = header.substr(from, end == std::string::npos ? std::string::npos : end - from);
  return language.empty() ? "de" : language;
}

}  // namespace rtl
