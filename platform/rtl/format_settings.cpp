#include "format_settings.h"

#include <clocale>

namespace rtl {

FormatSettingsRecord& FormatSettings() {
  static FormatSettingsRecord settings;
  return settings;
}

void LoadLocaleFormatSettings() {
  const std::lconv* conventions = std::localeconv();
  const char* point = conventions != nullptr ? conventions->decimal_point : nullptr;
  // A multi-byte separator cannot be represented; keep a point then.
  FormatSettings().DecimalSeparator =
      (point != nullptr && point[0] != '\0' && point[1] == '\0') ? point[0] : '.';
}

}  // namespace rtl
