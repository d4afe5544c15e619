#pragma once

#include "platform/rtl/format_settings.h"

// Sets the decimal separator of the format settings for one scope and restores the one before.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) : previous_(rtl::FormatSettings().DecimalSeparator) {
    rtl::FormatSettings().DecimalSeparator = separator;
  }
  ~ScopedDecimalSeparator() { rtl::FormatSettings().DecimalSeparator = previous_; }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  char previous_;
};
