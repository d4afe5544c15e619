#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eigenvalue_log.h"

namespace spectrum {

// A state's name: "1s", "4f".
std::string LevelName(int n, int l);

// The energy as the energy box writes it, without the blanks and the unit: "-13,6109843".
std::string EnergyText(EnergyUnits energy, char decimalSeparator);

// A number with a fixed count of decimals, rounded to nearest, with a leading minus if negative.
std::string FixedText(double value, int decimals, char decimalSeparator);

// The log as a short text for a link or a file: its brackets joined by '.', each written as the
// state, the lower end's digits and the bracket's width in 10⁻⁷ eV, "1s136109843-1.2p34036961-1".
// Only letters, digits, '-' and '.': it stands in a link as it is.
std::string WriteLog(const std::vector<LevelBracket>& brackets);

// Reads such a text; nothing when any part of it is not a possible bracket or a state is named twice.
std::optional<std::vector<LevelBracket>> ReadLog(std::string_view text);

// The log's file: a first line that names it, then the log's text.
std::string LogFile(const std::vector<LevelBracket>& brackets);
// Reads a log's file; nothing when it is damaged or not one.
std::optional<std::vector<LevelBracket>> ReadLogFile(std::string_view file);

// The log as CSV, one bracket a line: n, l, lower and upper energy in eV, the decimals fixed,
// Bohr's level and the difference of the bracket's middle from it (8 decimals), in eV. Fields separated as in
// the plots' values (a semicolon beside a decimal comma).
std::string LogCsv(const std::vector<LevelBracket>& brackets, char decimalSeparator);

// The scheme in words, for those who cannot see the picture: how many states are found, each level
// with its bracket as the energy box showed its two ends, Bohr's level and the difference, then
// every line with its wavelengths and the measured line beside it. One line of text each.
std::vector<std::string> SchemeInWords(const std::vector<LevelBracket>& brackets, char decimalSeparator);

// "3 von 15 Zuständen gefunden".
std::string FoundText(int found);

}  // namespace spectrum
