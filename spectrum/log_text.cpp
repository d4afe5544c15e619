/*
 * Converts brackets to and from a compact text, and writes them out as CSV and as sentences.
 * WriteLog stores the lower end without its sign and the width in place of the upper end, and
 * ReadLog undoes this; LogFile and ReadLogFile wrap that text in a heading and a final newline.
 * The readers accept a text whole or give nullopt, so a caller gets no partial log. The CSV and
 * the sentences share EnergyText and FixedText for their numbers, and the sentences add the lines
 * that SpectralLines derives.
 */
#include "log_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/rtl/translation.h"
#include "plots/plot_values.h"
#include "spectral_lines.h"

namespace spectrum {

using rtl::Tr;

namespace {

constexpr char kLetters[] = "spdfg";
constexpr std::string_view kFileHeading = "Velmorat-Termschema 1\n";
// More than the states there are: a longer text is not a log.
constexpr std::size_t kLongestLog = 64 * kStatesInRange;

// A whole non-negative number of at most nine digits.
std::optional<std::int32_t> Digits(std::string_view text) {
  // Nine digits reach at most 999999999, which fits in 32 bits, so the loop below cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<LevelBracket> ReadBracket(std::string_view part) {
  if (part.size() < 4 || part[0] < '1' || part[0] > '9') return std::nullopt;
  // The search stops at kLCount, before the string's closing null, so a null character in the text
  // does not pass as a letter.
  const char* letter = std::find(kLetters, kLetters + kLCount, part[1]);
  if (letter == kLetters + kLCount) return std::nullopt;
  const int n = part[0] - '0';
  part.remove_prefix(2);
  const std::size_t dash = part.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto lower = Digits(part.substr(0, dash));
  const auto width = Digits(part.substr(dash + 1));
  if (!lower || !width) return std::nullopt;
  // "1s136109843-1" becomes n = 1, l = 0, Lower = -136109843 and Upper = -136109842. The sum
  // cannot overflow, as both numbers have at most nine digits.
  LevelBracket bracket{n, static_cast<int>(letter - kLetters), -*lower, -*lower + *width};
  if (!IsPossible(bracket)) return std::nullopt;
  return bracket;
}

}  // namespace

std::string LevelName(int n, int l) {
  std::string name = std::to_string(n);
  name += l >= 0 && l < kLCount ? kLetters[l] : '?';
  return name;
}

std::string EnergyText(EnergyUnits energy, char decimalSeparator) {
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(energy));
  const std::string fraction = std::to_string(magnitude % 10000000);
  // Zeros lost in the remainder are put back: for -130000005 it is 5, written as "0000005" after
  // "-13" and the separator.
  const std::string decimals = std::string(7 - fraction.size(), '0') + fraction;
  return (energy < 0 ? "-" : "") + std::to_string(magnitude / 10000000) + decimalSeparator + decimals;
}

std::string FixedText(double value, int decimals, char decimalSeparator) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string result = text;
  // A small negative value can round to "-0.0000"; its minus is dropped. This precedes the
  // separator change because the test looks for '.'.
  if (result.find_first_not_of("-0.") == std::string::npos && result.front() == '-') result.erase(0, 1);
  std::replace(result.begin(), result.end(), '.', decimalSeparator);
  return result;
}

std::string WriteLog(const std::vector<LevelBracket>& brackets) {
  std::string text;
  for (const LevelBracket& bracket : brackets) {
    if (!text.empty()) text += '.';
    text += LevelName(bracket.N, bracket.L) + std::to_string(-static_cast<std::int64_t>(bracket.Lower)) +
            "-" + std::to_string(bracket.Upper - bracket.Lower);
  }
  return text;
}

std::optional<std::vector<LevelBracket>> ReadLog(std::string_view text) {
  std::vector<LevelBracket> brackets;
  // An empty log is written as an empty text, so this is a valid result and not a failure.
  if (text.empty()) return brackets;
  if (text.size() > kLongestLog) return std::nullopt;
  while (true) {
    const std::size_t dot = text.find('.');
    // Without a dot, substr takes the rest of the text. A trailing dot leaves an empty part for
    // the next round, which ReadBracket refuses.
    const auto bracket = ReadBracket(text.substr(0, dot));
    if (!bracket) return std::nullopt;
    const bool named = std::any_of(brackets.begin(), brackets.end(), [&](const LevelBracket& b) {
      return b.N == bracket->N && b.L == bracket->L;
    });
    if (named) return std::nullopt;
    brackets.push_back(*bracket);
    if (dot == std::string_view::npos) return brackets;
    text.remove_prefix(dot + 1);
  }
}

std::string LogFile(const std::vector<LevelBracket>& brackets) {
  return std::string(kFileHeading) + WriteLog(brackets) + "\n";
}

std::optional<std::vector<LevelBracket>> ReadLogFile(std::string_view file) {
  // substr stops at the file's end, so a file shorter than the heading compares unequal rather
  // than failing.
  if (file.substr(0, kFileHeading.size()) != kFileHeading) return std::nullopt;
  file.remove_prefix(kFileHeading.size());
  // The final newline is required, so a file cut off before its end is refused even if the rest
  // would read as a shorter log.
  if (file.empty() || file.back() != '\n') return std::nullopt;
  file.remove_suffix(1);
  return ReadLog(file);
}

std::string LogCsv(const std::vector<LevelBracket>& brackets, char decimalSeparator) {
  // No field holds the field separator: numbers carry the other one.
  const char field = plots::FieldSeparatorFor(decimalSeparator);
  const std::vector<std::string> headings = {"n",
                                             "l",
                                             Tr("untere Energie in eV"),
                                             Tr("obere Energie in eV"),
                                             Tr("Nachkommastellen"),
                                             Tr("Bohr in eV"),
                                             Tr("Abstand zu Bohr in eV")};
  std::string csv;
  for (std::size_t i = 0; i < headings.size(); ++i) csv += (i > 0 ? std::string(1, field) : "") + headings[i];
  csv += '\n';
  for (const LevelBracket& bracket : brackets) {
    const double middle = (ElectronVolts(bracket.Lower) + ElectronVolts(bracket.Upper)) / 2;
    // The middle of two whole units can fall on half a unit, 5e-8 eV, so the difference gets eight
    // decimals: for 1s between -13.6109843 and -13.6109842 it is -0.01098425.
    const std::vector<std::string> values = {std::to_string(bracket.N),
                                             std::to_string(bracket.L),
                                             EnergyText(bracket.Lower, decimalSeparator),
                                             EnergyText(bracket.Upper, decimalSeparator),
                                             std::to_string(DecimalsFixed(bracket)),
                                             FixedText(BohrLevel(bracket.N), 7, decimalSeparator),
                                             FixedText(middle - BohrLevel(bracket.N), 8, decimalSeparator)};
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) csv += field;
      csv += values[i];
    }
    csv += '\n';
  }
  return csv;
}

std::string FoundText(int found) {
  return rtl::Substitute(Tr("%1 von %2 Zuständen gefunden"),
                         {std::to_string(found), std::to_string(kStatesInRange)});
}

std::vector<std::string> SchemeInWords(const std::vector<LevelBracket>& brackets, char decimalSeparator) {
  std::vector<std::string> lines;
  lines.push_back(rtl::Substitute(Tr("Termschema: %1."), {FoundText(static_cast<int>(brackets.size()))}));
  for (const LevelBracket& bracket : brackets) {
    const double middle = (ElectronVolts(bracket.Lower) + ElectronVolts(bracket.Upper)) / 2;
    const int decimals = DecimalsFixed(bracket);
    // Exactly one decimal takes the singular; 0 takes the plural like the higher counts.
    const char* pattern =
        decimals == 1
            ? Tr("%1: zwischen %2 eV und %3 eV, %4 Nachkommastelle sicher; Bohr %5 eV, Abstand %6 eV.")
            : Tr("%1: zwischen %2 eV und %3 eV, %4 Nachkommastellen sicher; Bohr %5 eV, Abstand %6 eV.");
    lines.push_back(rtl::Substitute(
        pattern, {LevelName(bracket.N, bracket.L), EnergyText(bracket.Lower, decimalSeparator),
                  EnergyText(bracket.Upper, decimalSeparator), std::to_string(decimals),
                  FixedText(BohrLevel(bracket.N), 4, decimalSeparator),
                  FixedText(middle - BohrLevel(bracket.N), 4, decimalSeparator)}));
  }
  const std::vector<SpectralLine> spectral = SpectralLines(brackets);
  if (!spectral.empty()) lines.push_back(Tr("Linien (Übergänge mit Δl = ±1):"));
  for (const SpectralLine& line : spectral) {
    std::string text = rtl::Substitute(
        Tr("%1 → %2: %3 bis %4 nm"),
        {LevelName(line.Upper.N, line.Upper.L), LevelName(line.Lower.N, line.Lower.L),
         FixedText(line.ShortestNm, 2, decimalSeparator), FixedText(line.LongestNm, 2, decimalSeparator)});
    // Looked up by n alone, so 3s → 2p and 3d → 2p show the same measured line. Pairs outside the
    // table, such as 5 → 4, get none.
    if (const MeasuredLine* measured = MeasuredLineOf(line.Upper.N, line.Lower.N)) {
      text += rtl::Substitute(
          Tr("; gemessen (%1) %2 nm"),
          {std::string(measured->Name), FixedText(measured->Nanometres, 2, decimalSeparator)});
    }
    lines.push_back(text + ".");
  }
  return lines;
}

}  // namespace spectrum
