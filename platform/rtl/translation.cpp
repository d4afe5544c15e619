#include "translation.h"

#include <dirent.h>
#include <libintl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>

#if defined(__GLIBC__)
// The C library's count of catalog changes: raising it makes gettext look every text up anew.
extern "C" int _nl_msg_cat_cntr;
#endif

#if defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// The browser's C library (Emscripten's musl) reads a catalog through its internal __map_file,
// which maps the file shared; Emscripten's file system answers such a mapping with a bad address
// (3.1.6), and the first lookup then reads outside the memory. This one, which takes the C
// library's place, maps the catalog privately: the same bytes, read only.
extern "C" const unsigned char* __map_file(const char* path, std::size_t* size) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  void* map = MAP_FAILED;
  struct stat status {};
  if (fstat(file, &status) == 0) {
    map = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    *size = static_cast<std::size_t>(status.st_size);
  }
  close(file);
  return map == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(map);
}
#endif

namespace rtl {

namespace {

bool catalogsBound = false;
std::string catalogFolder;
std::string chosenLanguage;

// Raised whenever the catalogs or the language change: every thread then forgets what it looked up.
std::atomic<unsigned> lookupGeneration{0};

// The locale's own LANGUAGE and LC_MESSAGES, before the first language was chosen.
struct LocaleChoice {
  std::optional<std::string> language;
  std::string messages;
};

const LocaleChoice& LocalesOwn() {
  static const LocaleChoice own = [] {
    LocaleChoice choice;
    if (const char* language = std::getenv("LANGUAGE")) choice.language = language;
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    choice.messages = messages != nullptr ? messages : "C";
    return choice;
  }();
  return own;
}

}  // namespace

void SetCatalogFolder(const std::string& folder) {
  if (!folder.empty()) {
    bindtextdomain(kTextDomain, folder.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
  }
  catalogsBound = !folder.empty();
  catalogFolder = folder;
  ++lookupGeneration;
}

void ChooseLanguage(const std::string& language) {
  const LocaleChoice& own = LocalesOwn();
#if defined(__GLIBC__)
  // The GNU C library reads LANGUAGE first, except in the plain C locale, which stays
  // untranslated: its UTF-8 sibling does not.
  if (language.empty()) {
    if (own.language) {
      setenv("LANGUAGE", own.language->c_str(), 1);
    } else {
      unsetenv("LANGUAGE");
    }
    std::setlocale(LC_MESSAGES, own.messages.c_str());
  } else {
    setenv("LANGUAGE", language.c_str(), 1);
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::string(messages) == "C" || std::string(messages) == "POSIX") {
      std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
  }
  ++_nl_msg_cat_cntr;
#else
  // Other C libraries (musl, the browser's) take the catalog's language from LC_MESSAGES' name.
  std::setlocale(LC_MESSAGES, language.empty() ? own.messages.c_str() : language.c_str());
#endif
  chosenLanguage = language;
  ++lookupGeneration;
}

const char* Tr(const char* german) {
  // The empty text is the catalog's header, never a text of the program.
  if (!catalogsBound || german == nullptr || german[0] == '\0') return german;
  // Each text of the program is a literal with an address of its own: its translation is
  // remembered by that address, as the C library's lookup takes a lock and reads the environment
  // every time (a slider step looks up some ten texts).
  thread_local unsigned generation = ~0u;
  thread_local std::unordered_map<const char*, const char*> known;
  const unsigned now = lookupGeneration.load(std::memory_order_relaxed);
  if (generation != now) {
    known.clear();
    generation = now;
  }
  const auto [entry, added] = known.try_emplace(german, nullptr);
  if (added) entry->second = dgettext(kTextDomain, german);
  return entry->second;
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

std::string ChosenLanguage() { return chosenLanguage; }

std::vector<std::string> InstalledLanguages() {
  std::vector<std::string> languages;
  // The folder read with the C library's own calls: the browser's module stays small.
  if (DIR* folder = catalogsBound ? opendir(catalogFolder.c_str()) : nullptr) {
    while (const dirent* entry = readdir(folder)) {
      const std::string code = entry->d_name;
      const std::string catalog = catalogFolder + "/" + code + "/LC_MESSAGES/" + kTextDomain + ".mo";
      struct stat status {};
      if (code != "de" && code[0] != '.' && stat(catalog.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        languages.push_back(code);
      }
    }
    closedir(folder);
  }
  std::sort(languages.begin(), languages.end());
  languages.insert(languages.begin(), "de");
  return languages;
}

std::string OwnName(const std::string& language) {
  // TRANSLATORS: your language's name in its own words, as the language switch lists it.
  static constexpr const char* kGerman = TrLater("Deutsch");
  if (language == "de") return kGerman;
  const std::string before = chosenLanguage;
  ChooseLanguage(language);
  const char* name = dgettext(kTextDomain, kGerman);
  const std::string own = name == kGerman ? language : name;
  ChooseLanguage(before);
  return own;
}

const char* TrIn(const char* context, const char* german) {
  if (!catalogsBound) return german;
  // The catalog's key of a text in its context, as gettext's pgettext writes it.
  const std::string key = std::string(context) + '\004' + german;
  const char* translated = dgettext(kTextDomain, key.c_str());
  return translated == key.c_str() || std::string_view(translated) == key ? german : translated;
}

char DecimalSeparatorOfLanguage() {
  // TRANSLATORS: the character between a number's whole part and its decimals in your language.
  const char* separator = TrIn("Dezimaltrennzeichen", ",");
  return separator[0] != '\0' && separator[1] == '\0' ? separator[0] : ',';
}

}  // namespace rtl
