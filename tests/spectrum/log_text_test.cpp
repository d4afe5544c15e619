// The log as the link's part, as a file, as CSV and in words.
#include "spectrum/log_text.h"

#include <gtest/gtest.h>

namespace spectrum {
namespace {

// The widths of 1, 10000 and 1000000 units of 10⁻⁷ eV leave the two ends 6, 2 and 0 decimals in
// common, which the CSV and the sentences below rely on.
const std::vector<LevelBracket> kLog = {
    {1, 0, -136109843, -136109842},
    {2, 0, -34040000, -34030000},
    {2, 1, -35000000, -34000000},
};

TEST(LogTextTest, TheLinksPartIsShortAndReadsBack) {
  const std::string text = WriteLog(kLog);
  // Each part is the state, the lower end without its sign, and the width: 1s136109843-1 runs from
  // -136109843 to -136109842. Dots join the parts.
  EXPECT_EQ(text, "1s136109843-1.2s34040000-10000.2p35000000-1000000");
  EXPECT_EQ(ReadLog(text), kLog);
  // Empty text is a log without brackets, distinct from the nullopt that refused text gives.
  EXPECT_EQ(ReadLog(""), std::vector<LevelBracket>{});
}

TEST(LogTextTest, AnythingButPossibleBracketsIsNoLog) {
  const char* const foreign[] = {
      "x",
      "1s136109843",                  // no width
      "1s136109843-0",                // no width at all
      "1p136109843-1",                // l not below n
      "6s5000000-1",                  // n beyond the sliders
      "1s151000000-1",                // deeper than the sliders
      "5s5000000-1",                  // the upper end beyond −0,5 eV
      "1s136109843-1.1s136109843-1",  // a state twice
      "1s136109843-1.",               // an empty part
      "1s-136109843-1",
      "1s1361098430000-1",  // too many digits
      "1h136109843-1",
  };
  for (const char* text : foreign) EXPECT_FALSE(ReadLog(text).has_value()) << text;
  EXPECT_FALSE(ReadLog(std::string(5000, '1')).has_value());
}

TEST(LogTextTest, TheFileNamesItselfAndAnythingElseIsDamaged) {
  const std::string file = LogFile(kLog);
  EXPECT_EQ(file, "Velmorat-Termschema 1\n" + WriteLog(kLog) + "\n");
  EXPECT_EQ(ReadLogFile(file), kLog);
  EXPECT_EQ(ReadLogFile(LogFile({})), std::vector<LevelBracket>{});
  // In order: nothing at all, the final newline missing, a cut after "1s136109", another number in
  // the heading, a foreign first line, and text after the end.
  for (const std::string& damaged :
       std::vector<std::string>{std::string(), file.substr(0, file.size() - 1), file.substr(0, 30),
                                "Velmorat-Termschema 2\n\n", "<html>\n", file + "x\n"}) {
    EXPECT_FALSE(ReadLogFile(damaged).has_value()) << damaged;
  }
}

TEST(LogTextTest, EnergiesAsTheEnergyBoxWritesThem) {
  // The integer counts 10⁻⁷ eV, so seven decimals show it exactly, zeros included.
  EXPECT_EQ(EnergyText(-136109843, ','), "-13,6109843");
  EXPECT_EQ(EnergyText(-5000000, '.'), "-0.5000000");
  EXPECT_EQ(EnergyText(-150999999, ','), "-15,0999999");
  EXPECT_EQ(FixedText(-13.6 / 9, 7, ','), "-1,5111111");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FixedText(-0.00000001, 4, '.'), "0.0000");
  EXPECT_EQ(LevelName(4, 3), "4f");
}

TEST(LogTextTest, CsvHasOneLineABracketWithBohrsLevel) {
  // The last column is the bracket's middle minus Bohr's level: for 1s, -13.61098425 + 13.6 =
  // -0.01098425. With a decimal comma the fields are split by semicolons, otherwise by commas.
  EXPECT_EQ(LogCsv(kLog, ','),
            "n;l;untere Energie in eV;obere Energie in eV;Nachkommastellen;Bohr in eV;Abstand zu Bohr in eV\n"
            "1;0;-13,6109843;-13,6109842;6;-13,6000000;-0,01098425\n"
            "2;0;-3,4040000;-3,4030000;2;-3,4000000;-0,00350000\n"
            "2;1;-3,5000000;-3,4000000;0;-3,4000000;-0,05000000\n");
  EXPECT_EQ(LogCsv({}, '.'),
            "n,l,untere Energie in eV,obere Energie in eV,Nachkommastellen,Bohr in eV,"
            "Abstand zu Bohr in eV\n");
  EXPECT_NE(LogCsv(kLog, '.').find("\n1,0,-13.6109843,-13.6109842,6,-13.6000000,-0.01098425\n"),
            std::string::npos);
}

TEST(LogTextTest, TheSchemeInWordsNamesEachBracketAndLine) {
  const std::vector<std::string> words = SchemeInWords(kLog, ',');
  ASSERT_GE(words.size(), 5u);
  EXPECT_EQ(words[0], "Termschema: 3 von 15 Zuständen gefunden.");
  EXPECT_EQ(words[1],
            "1s: zwischen -13,6109843 eV und -13,6109842 eV, 6 Nachkommastellen sicher; Bohr -13,6000 eV, "
            "Abstand -0,0110 eV.");
  EXPECT_EQ(words[4], "Linien (Übergänge mit Δl = ±1):");
  // The arrow takes three bytes in UTF-8, so twelve bytes end at the wavelength's first digit.
  EXPECT_EQ(words[5].substr(0, 12), "2p → 1s: 1");
  EXPECT_NE(words[5].find("gemessen (Lyman-alpha) 121,57 nm"), std::string::npos);
  // An empty log gives the count alone, without the heading for lines.
  EXPECT_EQ(SchemeInWords({}, ',').size(), 1u);
}

}  // namespace
}  // namespace spectrum
