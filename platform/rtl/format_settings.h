#pragma once

namespace rtl {

// Process-wide number formatting settings, taken from the user's locale.
struct FormatSettingsRecord {
  char DecimalSeparator = '.';
};

// The settings every formatting routine uses when no separator is passed in.
FormatSettingsRecord& FormatSettings();

// Reads the decimal separator of the current C locale (LC_NUMERIC) into FormatSettings().
// Call after the process locale has been set from the environment.
void LoadLocaleFormatSettings();

}  // namespace rtl
