#pragma once

#include <string>
#include <vector>

// Every text a user meets is written in German in the sources and looked up in the message catalog
// of the language chosen (gettext's .mo files, compiled from po/). German needs no catalog.
namespace rtl {

// The catalogs' domain: <folder>/<language>/LC_MESSAGES/velmorat.mo.
inline constexpr char kTextDomain[] = "velmorat";

// Where the catalogs lie. Until this is called (and again after it is called with ""), no catalog
// is read and every text stays German.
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

// The language last chosen with ChooseLanguage; "" while the locale's own choice holds.
std::string ChosenLanguage();

// German ("de") and every language with a catalog in the folder, by their codes, the rest sorted.
std::vector<std::string> InstalledLanguages();

// The language's name in its own words ("Deutsch", "English"), as its catalog translates
// "Deutsch"; its code where its catalog does not.
std::string OwnName(const std::string& language);

// `german` in the language chosen where it means one thing in `context`: for short texts that
// mean different things in different places.
const char* TrIn(const char* context, const char* german);

// The decimal separator of the language whose catalog answers, as the catalog gives it: ',' for
// German.
char DecimalSeparatorOfLanguage();

}  // namespace rtl
