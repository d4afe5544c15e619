/*
 * Turns plotted curves into columns of whole numbers and writes them as CSV text. WaveCurveHeights
 * and SampleColumns give one value per plot column, starting at column 0. PlotValuesCsv relies on
 * that, because it works out each row's radius from the value's index alone. The field separator
 * follows the decimal separator, so both must come from the same choice throughout a text.
 */
#include "plot_values.h"

#include <algorithm>

#include "axis_rows.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/translation.h"
#include "solver/radius_scale.h"

namespace plots {

using rtl::Tr;

namespace {

constexpr int kNanometreDecimals = 3;  // i / 250 has at most three, so these are exact
constexpr int kBohrRadiusDecimals = 4;
constexpr int kPrecision = 18;

struct QuantityTexts {
  const char* title;
  const char* column;
};

QuantityTexts TextsOf(PlotQuantity quantity) {
  switch (quantity) {
    case PlotQuantity::RadialProbability:
      return {Tr("Radiale Aufenthaltswahrscheinlichkeit P(r) = 4πr²(Ψ(r))²"), Tr("P(r) skaliert")};
    case PlotQuantity::Density:
      return {Tr("Wahrscheinlichkeitsdichte (Ψ(r))²"), Tr("(Ψ(r))² skaliert")};
    case PlotQuantity::WaveFunction:
      // The wave function's texts stand after the switch, so a value outside the enumeration gets
      // them too.
      break;
  }
  return {Tr("Wellenfunktion Ψ(r)"), Tr("Ψ(r): Höhe der Kurve über der Achse in Pixeln")};
}

// One CSV line of the fields, quoted where needed.
class Line {
 public:
  explicit Line(char separator) : separator_(separator) {}

  Line& operator<<(const std::string& field) {
    // A flag rather than a test for empty text: an empty first field must still be followed by a
    // separator.
    if (!first_) text_ += separator_;
    first_ = false;
    // A field holding the separator, a quote or a line break would be split or misread, so it goes
    // into quotes; others stay bare.
    if (field.find_first_of(std::string{separator_, '"', '\n', '\r'}) == std::string::npos) {
      text_ += field;
      return *this;
    }
    text_ += '"';
    for (const char c : field) {
      // A quote inside a quoted field is doubled: a"b is written as "a""b".
      if (c == '"') text_ += '"';
      text_ += c;
    }
    text_ += '"';
    return *this;
  }

  std::string Text() const { return text_ + '\n'; }

 private:
  char separator_;
  bool first_ = true;
  std::string text_;
};

}  // namespace

std::string Trimmed(const std::string& text) {
  // Only spaces are removed, not tabs or line ends. A text of nothing but spaces gives an empty
  // one, and after that test the search from the end surely finds a character.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// With a decimal comma, 0,004 would fall into two fields if commas also parted them, so semicolons
// do.
char FieldSeparatorFor(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

std::string PlotValuesCsv(const PlotValuesHeader& header, std::span<const std::int64_t> values,
                          char decimalSeparator) {
  const char separator = FieldSeparatorFor(decimalSeparator);
  const QuantityTexts texts = TextsOf(header.Quantity);
  std::string csv;
  csv += (Line(separator) << texts.title).Text();
  csv += (Line(separator) << Tr("Energie") << Trimmed(header.EnergyText)).Text();
  csv += (Line(separator) << "l" << rtl::IntToStr(header.L)).Text();
  csv += (Line(separator) << "r in nm"
                          << "r in a₀" << texts.column)
             .Text();
  // No values still give a text with the four heading lines.
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Dividing the column by the columns per unit gives the radius: column 125 lies at 125 / 250 =
    // 0.500 nm.
    const auto column = static_cast<rtl::Extended>(static_cast<std::int32_t>(i));
    const std::string nanometres =
        rtl::FloatToStrF(column / solver::kColumnsPerNanometre, rtl::FloatFormat::ffFixed, kPrecision,
                         kNanometreDecimals, decimalSeparator);
    const std::string bohrRadii =
        rtl::FloatToStrF(column / solver::kColumnsPerBohrRadius, rtl::FloatFormat::ffFixed, kPrecision,
                         kBohrRadiusDecimals, decimalSeparator);
    csv += (Line(separator) << nanometres << bohrRadii << rtl::IntToStr(values[i])).Text();
  }
  return csv;
}

std::string PlotValuesCsv(const PlotValuesHeader& header, std::span<const std::int64_t> values) {
  // Uses the program's current decimal separator; the other overload lets the caller choose one.
  return PlotValuesCsv(header, values, rtl::FormatSettings().DecimalSeparator);
}

std::vector<std::int64_t> WaveCurveHeights(const WaveCurveColumns& curve) {
  // The last column is held within the sample arrays; a negative one, as when there is no curve,
  // gives an empty list.
  const std::int32_t last = std::min(curve.LastColumn, solver::kSampleColumns - 1);
  std::vector<std::int64_t> heights;
  for (std::int32_t x = 0; x <= last; ++x) {
    // Rows grow downwards while heights grow upwards: row 150 becomes 200 - 150 = 50 and row 230
    // becomes −30. Widening first keeps extreme rows from overflowing the subtraction.
    heights.push_back(kWaveAxisRow - static_cast<std::int64_t>(curve.Y[static_cast<std::size_t>(x)]));
  }
  return heights;
}

std::vector<std::int64_t> SampleColumns(const std::array<std::int32_t, solver::kSampleColumns>& samples,
                                        std::int32_t lastColumn) {
  // The same limits as for the curve, but the samples are passed on as they are, without turning
  // rows into heights.
  const std::int32_t last = std::min(lastColumn, solver::kSampleColumns - 1);
  std::vector<std::int64_t> columns;
  for (std::int32_t i = 0; i <= last; ++i) columns.push_back(samples[static_cast<std::size_t>(i)]);
  return columns;
}

}  // namespace plots
