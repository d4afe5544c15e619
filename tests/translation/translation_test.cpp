// The texts' lookup in a compiled catalog: a translated text comes translated, a text the catalog
// lacks or leaves empty comes in German, and the values of a sentence go where its translation
// puts them.
#include "platform/rtl/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SubstituteTest, PutsTheValuesWhereThePatternSaysAndLeavesTheRest) {
  struct Case {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"%1 von %2 Zuständen gefunden", "3 von 15 Zuständen gefunden"},
      {"%2 states, %1 found", "15 states, 3 found"},
      {"%1%1", "33"},
      {"100 %% sicher", "100 % sicher"},
      {"%3 fehlt, %0 auch", "%3 fehlt, %0 auch"},
      {"am Ende %", "am Ende %"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rtl::Substitute(c.pattern, {"3", "15"}), c.expected) << c.pattern;
  // A value is put in as it is, even where it holds a pattern's mark.
  EXPECT_EQ(rtl::Substitute("Datei %1: %2", {"%2", "voll"}), "Datei %2: voll");
}

// The program's lookup with the made-up language's catalog chosen, as a locale's LANGUAGE would.
class CatalogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { rtl::SetCatalogFolder(VELMORAT_TEST_CATALOGS); }
  void SetUp() override { rtl::ChooseLanguage("xx"); }
  void TearDown() override { rtl::ChooseLanguage(""); }
};

TEST_F(CatalogTest, TranslatedTextsComeTranslatedAndTheRestInGerman) {
  EXPECT_STREQ(rtl::Tr("Schließen"), "Xloze");
  EXPECT_STREQ(rtl::Tr("Ende"), "Ende");            // empty in the catalog
  EXPECT_STREQ(rtl::Tr("Info"), "Info");            // fuzzy: not compiled
  EXPECT_STREQ(rtl::Tr("Anleitung"), "Anleitung");  // not in the catalog
  EXPECT_STREQ(rtl::Tr(""), "");                    // never the catalog's header
  EXPECT_EQ(rtl::Substitute(rtl::Tr("%1 von %2 Zuständen gefunden"), {"3", "15"}), "15 xstates, 3 xfound");
  EXPECT_EQ(rtl::CatalogLanguage(), "xx");
}

TEST_F(CatalogTest, ALanguageWithoutACatalogIsGermanAndTheLocalesOwnComesBack) {
  EXPECT_STREQ(rtl::Tr("Schließen"), "Xloze");
  rtl::ChooseLanguage("fr");
  EXPECT_STREQ(rtl::Tr("Schließen"), "Schließen");
  EXPECT_EQ(rtl::CatalogLanguage(), "de");
  rtl::ChooseLanguage("xx");
  EXPECT_STREQ(rtl::Tr("Schließen"), "Xloze");
  rtl::ChooseLanguage("");  // the test's own locale: C, untranslated
  EXPECT_STREQ(rtl::Tr("Schließen"), "Schließen");
}

TEST_F(CatalogTest, TheLanguagesFoundAreNamedInTheirOwnWordsWithTheirSeparator) {
  EXPECT_EQ(rtl::InstalledLanguages(), (std::vector<std::string>{"de", "xx"}));
  EXPECT_EQ(rtl::OwnName("de"), "Deutsch");
  EXPECT_EQ(rtl::OwnName("xx"), "Xdeutsch");
  EXPECT_EQ(rtl::OwnName("fr"), "fr");  // no catalog: its code
  EXPECT_EQ(rtl::ChosenLanguage(), "xx") << "naming them leaves the language chosen";
  EXPECT_STREQ(rtl::Tr("Schließen"), "Xloze");
  EXPECT_EQ(rtl::DecimalSeparatorOfLanguage(), '.');
  EXPECT_STREQ(rtl::TrIn("Dezimaltrennzeichen", "Ende"), "Ende");  // not in the catalog
  rtl::ChooseLanguage("fr");
  EXPECT_EQ(rtl::DecimalSeparatorOfLanguage(), ',');  // German's
}

TEST(CatalogFolderTest, WithoutAFolderOnlyGermanIsThere) {
  rtl::SetCatalogFolder("");
  EXPECT_EQ(rtl::InstalledLanguages(), std::vector<std::string>{"de"});
  EXPECT_STREQ(rtl::Tr("Schließen"), "Schließen");
  rtl::SetCatalogFolder(VELMORAT_TEST_CATALOGS);
}

}  // namespace
