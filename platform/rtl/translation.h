#pragma once

#include <string>
#include <vector>

// Every text a user meets is written in German in the sources and looked up in the message catalog
// of the language chosen (gettext's .mo files, compiled from po/). German needs no catalog.
namespace rtl {

// The catalogs' domain: <folder>/<language>/LC_MESSAGES/velmorat.mo.
inline constexpr char kTextDomain[] = "velmorat";

// Where the catalogs lie. Until this is called no catalog is read and every text stays German.
void SetCatalogFolder(const std::string& folder);

// Chooses the language whose catalog answers from now on ("en", "fr", …), over the locale's;
// "" goes back to the locale's own choice. German ("de") needs no catalog.
void ChooseLanguage(const std::string& language);

// `german` in the language chosen, from its catalog; `german` itself where no catalog answers or
// the catalog lacks the text. `german` is one of the program's texts (a literal, or a constant
// marked with TrLater): its translation is remembered by its address. The answer lives as long as
// `german` and the catalog.
const char* Tr(const char* german);

// Marks a text of a table for the catalog; the table's user looks it up with Tr.
constexpr const char* TrLater(const char* german) { return german; }

// `pattern` with %1, %2, … replaced by the values in turn, so that a translation may put them in
// its own order; "%%" stands for "%". A number without a value stays as it stands.
std::string Substitute(const std::string& pattern, const std::vector<std::string>& values);

// The code of the language whose catalog answers ("en", "fr", …), or "de" where none does.
std::string CatalogLanguage();

}  // namespace rtl
