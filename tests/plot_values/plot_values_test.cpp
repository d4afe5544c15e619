// The values of a plot as CSV: header, one row per column, the locale's decimal separator and
// the field separator that goes with it, read back as a spreadsheet reads them.
#include "plots/plot_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "csv.h"
#include "decimal_separator.h"

namespace plots {
namespace {

// Pairs a decimal separator with the field separator that must go with it. A decimal comma needs
// the semicolon between fields, since otherwise 0,004 would split into two cells.
struct SeparatorCase {
  char decimal;
  char field;
};
constexpr SeparatorCase kSeparators[] = {{',', ';'}, {'.', ','}};

TEST(PlotValuesTest, WritesTheHeaderAndOneRowPerColumn) {
  // The leading space of the energy text is expected to be gone in the output, while its decimal
  // comma is copied as it stands. That is why the run with '.' below needs a header of its own.
  const PlotValuesHeader header{PlotQuantity::WaveFunction, " -14,0000000 eV", 0};
  // The index is the column and the value its height, negative below the axis. Column 2 lies at
  // 2/250 = 0.008 nm and 2/13.2294 = 0.1512 a₀.
  const std::vector<std::int64_t> heights{610, 506, -3};
  EXPECT_EQ(PlotValuesCsv(header, heights, ','),
            "Wellenfunktion Ψ(r)\n"
            "Energie;-14,0000000 eV\n"
            "l;0\n"
            "r in nm;r in a₀;Ψ(r): Höhe der Kurve über der Achse in Pixeln\n"
            "0,000;0,0000;610\n"
            "0,004;0,0756;506\n"
            "0,008;0,1512;-3\n");
  const PlotValuesHeader pointHeader{PlotQuantity::WaveFunction, " -14.0000000 eV", 0};
  EXPECT_EQ(PlotValuesCsv(pointHeader, heights, '.'),
            "Wellenfunktion Ψ(r)\n"
            "Energie,-14.0000000 eV\n"
            "l,0\n"
            "r in nm,r in a₀,Ψ(r): Höhe der Kurve über der Achse in Pixeln\n"
            "0.000,0.0000,610\n"
            "0.004,0.0756,506\n"
            "0.008,0.1512,-3\n");
}

TEST(PlotValuesTest, ReadsBackAsTheColumnsWithTheirRadii) {
  // Every column a run can reach, values over the whole range of the samples and curve heights.
  std::vector<std::int64_t> values;
  // 7919 and 2001 share no factor, so these 862 values all differ and a swapped or repeated row
  // shows up. Column 0 gives -1000, column 1 gives 916.
  for (std::int64_t i = 0; i <= 861; ++i) values.push_back((i * 7919 % 2001) - 1000);
  values[17] = std::numeric_limits<std::int32_t>::max();
  // This lies below the 32-bit range, so a writer that narrowed the values to 32 bits would fail
  // here.
  values[18] = std::numeric_limits<std::int32_t>::min() - std::int64_t{200};
  for (const SeparatorCase separators : kSeparators) {
    SCOPED_TRACE(separators.decimal);
    EXPECT_EQ(FieldSeparatorFor(separators.decimal), separators.field);
    const auto rows =
        ParseCsv(PlotValuesCsv({PlotQuantity::Density, "-3,4000000 eV", 2}, values, separators.decimal),
                 separators.field);
    // Four rows come before the data: title, energy, l and column headings. Column i therefore
    // stands in row 4 + i.
    ASSERT_EQ(rows.size(), 4 + values.size());
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Energie", "-3,4000000 eV"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"l", "2"}));
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto& row = rows[4 + i];
      ASSERT_EQ(row.size(), 3u) << i;
      // Multiples of 0.004 fit into three decimals exactly, so only floating-point error is
      // allowed for.
      EXPECT_NEAR(ParseDecimal(row[0], separators.decimal), static_cast<double>(i) / 250, 1e-12) << i;
      // The Bohr radius is rounded to four decimals, which may shift it by up to half a unit of
      // the last place. Column 1 is 0.07559 and reads back as 0.0756.
      EXPECT_NEAR(ParseDecimal(row[1], separators.decimal), static_cast<double>(i) / 13.2294, 0.00005) << i;
      EXPECT_EQ(ParseInteger(row[2]), values[i]) << i;
    }
  }
}

TEST(PlotValuesTest, TakesTheDecimalSeparatorOfTheSettings) {
  const std::vector<std::int64_t> values{1, 2};
  for (const SeparatorCase separators : kSeparators) {
    ScopedDecimalSeparator scoped(separators.decimal);
    // The overload without a separator must follow the setting. The explicit form it is compared
    // with is checked against literal text above.
    EXPECT_EQ(PlotValuesCsv({}, values), PlotValuesCsv({}, values, separators.decimal));
  }
}

TEST(PlotValuesTest, NamesTheQuantityShown) {
  struct QuantityCase {
    PlotQuantity quantity;
    const char* title;
    const char* column;
  };
  const QuantityCase cases[] = {
      {PlotQuantity::WaveFunction, "Wellenfunktion Ψ(r)", "Ψ(r): Höhe der Kurve über der Achse in Pixeln"},
      {PlotQuantity::RadialProbability, "Radiale Aufenthaltswahrscheinlichkeit P(r) = 4πr²(Ψ(r))²",
       "P(r) skaliert"},
      {PlotQuantity::Density, "Wahrscheinlichkeitsdichte (Ψ(r))²", "(Ψ(r))² skaliert"},
  };
  for (const QuantityCase& c : cases) {
    // An empty list of values still yields the four heading rows, so a plot without columns
    // remains a readable table.
    const auto rows = ParseCsv(PlotValuesCsv({c.quantity, "-1,5100000 eV", 4}, {}, ','), ';');
    ASSERT_EQ(rows.size(), 4u) << c.title;
    EXPECT_EQ(rows[0], std::vector<std::string>{c.title});
    EXPECT_EQ(rows[3], (std::vector<std::string>{"r in nm", "r in a₀", c.column}));
  }
}

// Nothing the energy box could show breaks the columns: a field holding a separator, a quote or
// a line break is quoted.
TEST(PlotValuesTest, QuotesFieldsThatHoldASeparatorOrQuote) {
  // Which entry needs quoting depends on the pair: "-1;5 eV" collides with the semicolon, "-1,5
  // eV" with the comma. The last entry has outer blanks to be trimmed.
  const std::string energies[] = {"-1,5 eV", "-1;5 eV", "say \"-1,5\"", "-1\n5 eV", "  -13,6000000 eV  "};
  for (const SeparatorCase separators : kSeparators) {
    for (const std::string& energy : energies) {
      const auto rows = ParseCsv(
          PlotValuesCsv({PlotQuantity::WaveFunction, energy, 0}, {}, separators.decimal), separators.field);
      // A line break inside a quoted field must not start a fifth row.
      ASSERT_EQ(rows.size(), 4u) << energy;
      const auto first = energy.find_first_not_of(' ');
      // Only the outer blanks go; the one before eV stays. The last entry gives first = 2 and a
      // length of 15 - 2 + 1 = 14. Each entry holds a non-blank, so neither search comes back
      // empty-handed.
      const std::string shown = energy.substr(first, energy.find_last_not_of(' ') - first + 1);
      EXPECT_EQ(rows[1], (std::vector<std::string>{"Energie", shown})) << energy;
    }
  }
}

TEST(PlotValuesTest, SampleColumnsStopAtTheLastColumn) {
  std::array<std::int32_t, solver::kSampleColumns> samples{};
  for (int i = 0; i < solver::kSampleColumns; ++i) samples[i] = 3 * i;
  // -1 means that no column has been reached, whereas 0 would already yield one value because the
  // last column is included.
  EXPECT_TRUE(SampleColumns(samples, -1).empty());
  EXPECT_EQ(SampleColumns(samples, 3), (std::vector<std::int64_t>{0, 3, 6, 9}));
  // A last column beyond the arrays reads only what they hold.
  EXPECT_EQ(SampleColumns(samples, 99999).size(), static_cast<std::size_t>(solver::kSampleColumns));
}

}  // namespace
}  // namespace plots
