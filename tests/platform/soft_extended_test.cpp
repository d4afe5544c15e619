// The software extended type against the x87 unit of this machine, bit for bit: every operation
// over all pairs of edge values and a seeded random sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "platform/rtl/decimal_digits.h"
#include "platform/rtl/soft_math.h"
#include "platform/rtl/x87.h"
#include "x87_values.h"

namespace {

using rtl::SoftExtended;
using x87_values::FromNative;
using x87_values::Hex;
using x87_values::SameBits;
using x87_values::ToNative;

struct BinaryOperation {
  const char* name;
  std::function<SoftExtended(SoftExtended, SoftExtended)> soft;
  std::function<long double(long double, long double)> x87;
};

// The hardware operations, never folded by the compiler.
[[gnu::noinline]] long double Sum(long double a, long double b) { return a + b; }
[[gnu::noinline]] long double Difference(long double a, long double b) { return a - b; }
[[gnu::noinline]] long double Product(long double a, long double b) { return a * b; }
[[gnu::noinline]] long double Quotient(long double a, long double b) { return a / b; }

const BinaryOperation kOperations[] = {
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; }, Sum},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; }, Difference},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; }, Product},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, Quotient},
};

// The failures of one operation, at most a few of them shown.
class Mismatches {
 public:
  explicit Mismatches(std::string name) : name_(std::move(name)) {}
  // `describe` is called only for the first five mismatches, so checks that match build no text.
  // Later mismatches are still counted.
  void Check(bool same, const std::function<std::string()>& describe) {
    if (same) return;
    if (++count_ <= 5) ADD_FAILURE() << name_ << ": " << describe();
  }
  // The total is reported when the object goes out of scope, so it has to live inside the test,
  // and inside the loop where each operation needs its own count.
  ~Mismatches() { EXPECT_EQ(count_, 0u) << name_ << " differs from the x87 unit"; }

 private:
  std::string name_;
  std::uint64_t count_ = 0;
};

// Checks with a single operand pass it for several arguments; the text then tells only which value
// failed.
std::string Describe(SoftExtended a, SoftExtended b, SoftExtended soft, SoftExtended x87) {
  std::ostringstream text;
  text << Hex{a} << " op " << Hex{b} << ": software " << Hex{soft} << ", x87 " << Hex{x87};
  return text.str();
}

void CheckPair(const BinaryOperation& op, SoftExtended a, SoftExtended b, Mismatches& mismatches) {
  const SoftExtended soft = op.soft(a, b);
  const SoftExtended x87 = FromNative(op.x87(ToNative(a), ToNative(b)));
  // Comparing bits makes signed zeros and NaN payloads count too, which == on the values would not
  // show.
  mismatches.Check(SameBits(soft, x87), [&] { return Describe(a, b, soft, x87); });
}

TEST(SoftExtendedTest, ArithmeticOverEveryPairOfEdgeValues) {
  const auto values = x87_values::EdgeValues();
  for (const BinaryOperation& op : kOperations) {
    Mismatches mismatches(op.name);
    for (const SoftExtended a : values)
      for (const SoftExtended b : values) CheckPair(op, a, b, mismatches);
  }
}

TEST(SoftExtendedTest, ArithmeticOverARandomSample) {
  for (const BinaryOperation& op : kOperations) {
    Mismatches mismatches(op.name);
    // Starting again from the same seed gives each operation the same draws, and a failure can be
    // repeated.
    x87_values::RandomOperands random(20261215);
    for (std::uint64_t i = 0; i < x87_values::SampleCount(); ++i) CheckPair(op, random.Next(), random.Next(), mismatches);
  }
}

TEST(SoftExtendedTest, ComparisonsAndNegation) {
  auto values = x87_values::EdgeValues();
  x87_values::RandomOperands random(7);
  // The values are compared in pairs, so the cost grows with the square of their number: 2000
  // random ones alone make 4 million pairs.
  for (int i = 0; i < 2000; ++i) values.push_back(random.Next());
  Mismatches mismatches("comparison");
  for (const SoftExtended a : values) {
    // volatile makes the compiler load the value and do the negation and the comparisons at run
    // time, on the hardware.
    const volatile long double na = ToNative(a);
    mismatches.Check(SameBits(-a, FromNative(-na)), [&] { return "negation of " + Describe(a, a, -a, -a); });
    for (const SoftExtended b : values) {
      const volatile long double nb = ToNative(b);
      // The operators are checked one by one because a NaN breaks the usual opposites: a < b and a
      // >= b are then both false, and only a != b is true.
      const bool same = (a == b) == (na == nb) && (a != b) == (na != nb) && (a < b) == (na < nb) &&
                        (a <= b) == (na <= nb) && (a > b) == (na > nb) && (a >= b) == (na >= nb);
      mismatches.Check(same, [&] { return Describe(a, b, a, b); });
    }
  }
}

// Every value converted to double and back, to 64-bit integers (rounded and truncated), and
// the square root.
TEST(SoftExtendedTest, ConversionsRoundingAndSquareRoot) {
  auto values = x87_values::EdgeValues();
  x87_values::RandomOperands random(11);
  for (std::uint64_t i = 0; i < x87_values::SampleCount(); ++i) values.push_back(random.Next());
  Mismatches toDouble("to double"), rounded("Round"), truncated("truncation"), root("Sqrt");
  for (const SoftExtended x : values) {
    const volatile long double native = ToNative(x);
    const double softDouble = static_cast<double>(x);
    const double x87Double = static_cast<double>(native);
    // memcmp tells 0.0 from −0.0 and accepts two NaNs with the same bits; == does neither.
    toDouble.Check(std::memcmp(&softDouble, &x87Double, sizeof(double)) == 0, [&] {
      return Describe(x, x, x, x) + " gives " + std::to_string(softDouble) + " / " + std::to_string(x87Double);
    });
    rounded.Check(x.RoundToInt64() == rtl::x87::Round(native), [&] { return Describe(x, x, x, x); });
    // In C++ the cast to a 64-bit integer is undefined for NaN and for values out of range, so
    // they are left out. −2^63 would fit but is left out with them.
    if (!std::isnan(native) && std::fabs(native) < 0x1p63L) {
      truncated.Check(x.Truncate() == static_cast<std::int64_t>(native), [&] { return Describe(x, x, x, x); });
    }
    const SoftExtended softRoot = rtl::soft::Sqrt(x);
    const SoftExtended x87Root = FromNative(rtl::x87::Sqrt(native));
    root.Check(SameBits(softRoot, x87Root), [&] { return Describe(x, x, softRoot, x87Root); });
  }
}

TEST(SoftExtendedTest, DoublesAndIntegersConvertExactly) {
  std::mt19937_64 random(3);
  Mismatches fromDouble("from double"), fromInteger("from integer");
  // These include the smallest denormal, the smallest normal and the largest finite double. 5e-324
  // is a normal number in the extended format, so its significand has to be shifted up and its
  // exponent adjusted.
  const double specials[] = {0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::signaling_NaN(), 1e47, 4e15};
  for (const double d : specials) {
    fromDouble.Check(SameBits(SoftExtended(d), FromNative(static_cast<long double>(d))),
                     [&] { return std::to_string(d); });
  }
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isnan(d)) continue;  // the x87 loads a signalling NaN quieted, tested above
    fromDouble.Check(SameBits(SoftExtended(d), FromNative(static_cast<long double>(d))),
                     [&] { return std::to_string(d); });
    // Shifting by 0 … 63 bits gives integers of many lengths: a shift of 60 leaves 0 … 15.
    // Unshifted draws would nearly all be huge. The lowest bit of `bits` picks the sign.
    const auto n = static_cast<std::int64_t>(random() >> (random() % 64)) * ((bits & 1) != 0 ? -1 : 1);
    fromInteger.Check(SameBits(SoftExtended(n), FromNative(static_cast<long double>(n))),
                      [&] { return std::to_string(n); });
  }
  // 2^63 does not fit a positive 64-bit integer, so this value cannot come from negating one and
  // gets its own check.
  EXPECT_TRUE(SameBits(SoftExtended(std::numeric_limits<std::int64_t>::min()),
                       FromNative(static_cast<long double>(std::numeric_limits<std::int64_t>::min()))));
}

// Literals become the values the compiler gives long double on x86.
TEST(SoftExtendedTest, LiteralsAreTheX87Values) {
  EXPECT_TRUE(SameBits(SoftExtended(0.1L), FromNative(0.1L)));
  EXPECT_TRUE(SameBits(SoftExtended(-1.602176462e-19L), FromNative(-1.602176462e-19L)));
  // Sixteen hex digits fill the 64-bit significand, so nothing is rounded here, unlike 0.1, which
  // has no finite binary form.
  EXPECT_TRUE(SameBits(SoftExtended(0xd.c305be91e1aa3e5p-114L), FromNative(0xd.c305be91e1aa3e5p-114L)));
  EXPECT_TRUE(SameBits(SoftExtended(1e-4940L), FromNative(1e-4940L)));  // a denormal
  EXPECT_TRUE(SameBits(SoftExtended(1e4900L), FromNative(1e4900L)));
  EXPECT_TRUE(SameBits(SoftExtended(-0.0L), FromNative(-0.0L)));
  constexpr SoftExtended kFolded = SoftExtended(5) * SoftExtended(13.2294L);  // computed by the compiler
  EXPECT_TRUE(SameBits(kFolded, FromNative(66.147L)));
}

// The exact decimal expansion, rounded to 18 and 21 digits, equals the C library's. Most of the
// sample lies within 2^±300, where the program's numbers are; values far out take milliseconds.
TEST(SoftExtendedTest, DecimalDigitsEqualTheCLibrary) {
  auto values = x87_values::EdgeValues();
  x87_values::RandomOperands random(13);
  for (int i = 0; i < 1000; ++i) values.push_back(random.Next());
  std::mt19937_64 bits(17);
  for (int i = 0; i < 20000; ++i) {
    // 16383 is the exponent bias of the format, so the values run from 2^−300 to just below 2^300.
    const auto exponent = static_cast<std::uint16_t>(16383 - 300 + bits() % 600);
    // The extended format stores the leading 1 of the significand, which a normal number must have
    // set. The sign sits in bit 15, above the exponent, and alternates with i.
    values.push_back(SoftExtended::FromBits(exponent | (i % 2 == 0 ? 0x8000 : 0), bits() | x87_values::kTop));
  }
  Mismatches mismatches("decimal digits");
  for (const SoftExtended x : values) {
    // Infinities and NaNs print as words, which leave no digits to compare.
    if (!x.IsFinite()) continue;
    for (const int count : {18, 21}) {
      const rtl::DecimalDigits soft = rtl::soft::ToDecimalDigits(x, count);
      char text[64];
      // %Le puts one digit before the point, so count - 1 decimals make `count` digits in all.
      std::snprintf(text, sizeof text, "%.*Le", count - 1, ToNative(x));
      std::string digits;
      for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + soft.digit[i]);
      const std::string c = text;
      const std::string cDigits = c.substr(c[0] == '-' ? 1 : 0, c.find('e') - (c[0] == '-' ? 1 : 0));
      std::string cPlain;
      for (const char ch : cDigits)
        if (ch != '.') cPlain += ch;
      // C writes 1.5 as 1.5e+00, while soft.exponent has the point before the first digit, 0.15 ·
      // 10^1; the + 1 brings the two together.
      const int cExponent = std::atoi(c.c_str() + c.find('e') + 1) + 1;
      // The exponent of a zero is not compared, but its digits and sign are, since C prints −0
      // with a minus.
      const bool same = digits == cPlain && (soft.zero || soft.exponent == cExponent) &&
                        soft.negative == (c[0] == '-');
      mismatches.Check(same, [&] { return c + " against " + digits + " e" + std::to_string(soft.exponent); });
    }
  }
}

}  // namespace
