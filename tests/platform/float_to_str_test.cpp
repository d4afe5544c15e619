#include "platform/rtl/float_to_str.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

#include "decimal_separator.h"
#include "extended_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/int_to_str.h"

namespace {

using rtl::FloatFormat;
using rtl::FloatToStrF;

struct FormatCase {
  rtl::Extended value;
  int precision;
  int digits;
  const char* expected;  // with a comma as separator
};

TEST(FloatToStrFTest, FixedFormat) {
  const FormatCase cases[] = {
      // Radius labels and read-outs: 0,5 … 3,0 nm; r = X / 250 nm and X / 13.2294 a0.
      {1 * 0.5L, 6, 1, "0,5"},
      {2 * 0.5L, 6, 1, "1,0"},
      {6 * 0.5L, 6, 1, "3,0"},
      {0 / 250.0L, 6, 2, "0,00"},
      {125 / 250.0L, 6, 2, "0,50"},
      {839 / 250.0L, 6, 2, "3,36"},
      {0 / 13.2294L, 6, 1, "0,0"},
      {125 / 13.2294L, 6, 1, "9,4"},
      {839 / 13.2294L, 6, 1, "63,4"},
      // A dropped 5 or more rounds the magnitude up, also at exact binary halves.
      {0.125L, 15, 2, "0,13"},
      {-0.125L, 15, 2, "-0,13"},
      {2.5L, 15, 0, "3"},
      {-2.5L, 15, 0, "-3"},
      {0.005L, 15, 2, "0,01"},
      {0.0049L, 15, 2, "0,00"},
      // Rounding that carries into a new leading digit.
      {9.995L, 15, 2, "10,00"},
      {-99.96L, 15, 1, "-100,0"},
      // At least one digit before the separator, exactly `digits` after it.
      {0.0001234L, 15, 7, "0,0001234"},
      {12, 15, 3, "12,000"},
      {-3, 15, 0, "-3"},
      // A value that rounds to zero shows no minus sign.
      {-0.001L, 15, 2, "0,00"},
      {-0.0L, 15, 2, "0,00"},
      // Precision limits the significant digits before the decimals do.
      {123.456789L, 4, 5, "123,50000"},
      {-14.0000000001L, 15, 7, "-14,0000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStrF(c.value, FloatFormat::ffFixed, c.precision, c.digits, ','), c.expected)
        << "value " << static_cast<double>(c.value) << ", " << c.precision << ", " << c.digits;
  }
}

TEST(FloatToStrFTest, TakesEighteenSignificantDigitsFirst) {
  // The extended value nearest to 14.025 lies just below it; at 18 digits it is 14.025 exactly,
  // so two decimals round up. Rounding the binary value directly would give 14.02.
  const rtl::Extended justBelow = 14.025L;
  ASSERT_EQ(ExtendedText(justBelow, 21).substr(0, 12), "14.024999999");
  EXPECT_EQ(FloatToStrF(-justBelow, FloatFormat::ffFixed, 15, 2, ','), "-14,03");
  EXPECT_EQ(FloatToStrF(justBelow, FloatFormat::ffFixed, 15, 2, '.'), "14.03");
}

TEST(FloatToStrFTest, SeparatorComesFromTheSettings) {
  for (const char separator : {',', '.'}) {
    const ScopedDecimalSeparator scoped(separator);
    EXPECT_EQ(FloatToStrF(-14, FloatFormat::ffFixed, 15, 7), std::string("-14") + separator + "0000000");
  }
}

TEST(FloatToStrFTest, CLocaleGivesAPoint) {
  const ScopedDecimalSeparator restored(',');  // whatever the locale gives is undone afterwards
  std::setlocale(LC_NUMERIC, "C");
  rtl::LoadLocaleFormatSettings();
  EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, '.');
}

TEST(FloatToStrFTest, ValuesBeyondThePrecisionAndNonFiniteValues) {
  EXPECT_EQ(FloatToStrF(123456.0L, FloatFormat::ffFixed, 4, 2, ','), "1,235E+05");
  EXPECT_EQ(FloatToStrF(std::numeric_limits<rtl::Extended>::quiet_NaN(), FloatFormat::ffFixed, 15, 2, ','),
            "NAN");
  EXPECT_EQ(FloatToStrF(std::numeric_limits<rtl::Extended>::infinity(), FloatFormat::ffFixed, 15, 2, ','),
            "INF");
  EXPECT_EQ(FloatToStrF(-std::numeric_limits<rtl::Extended>::infinity(), FloatFormat::ffFixed, 15, 2, ','),
            "-INF");
}

TEST(IntToStrTest, PlainDecimal) {
  EXPECT_EQ(rtl::IntToStr(5), "5");
  EXPECT_EQ(rtl::IntToStr(60), "60");
  EXPECT_EQ(rtl::IntToStr(0), "0");
  EXPECT_EQ(rtl::IntToStr(-2147483648LL), "-2147483648");
}

}  // namespace
