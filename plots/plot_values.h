#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "solver/solver_state.h"
#include "wave_curve_columns.h"

namespace plots {

// What a plot shows over the radius.
enum class PlotQuantity { WaveFunction, RadialProbability, Density };

// What a file of plot values states above its columns.
struct PlotValuesHeader {
  PlotQuantity Quantity = PlotQuantity::WaveFunction;
  std::string EnergyText;  // as the energy box shows it; the blanks around it are left out
  std::int32_t L = 0;
};

// The field separator that goes with a decimal separator: a semicolon beside a decimal comma, as
// German spreadsheets expect, a comma otherwise.
char FieldSeparatorFor(char decimalSeparator);

// The values of a plot as CSV text in UTF-8, one line each, ending in "\n":
//   the quantity's name;
//   "Energie", the energy text;
//   "l", l;
//   the column headers "r in nm", "r in a₀" and the quantity with its unit;
//   then for each column i of `values`: i / 250 nm with 3 decimals, i / 13.2294 a₀ with 4
//   decimals, values[i].
// Numbers carry `decimalSeparator`; fields are separated by FieldSeparatorFor it and quoted
// where they hold a separator, a quote or a line break.
// The text without the blanks around it (the energy box writes a blank before the energy).
std::string Trimmed(const std::string& text);

std::string PlotValuesCsv(const PlotValuesHeader& header, std::span<const std::int64_t> values,
                          char decimalSeparator);
// The same with the decimal separator of rtl::FormatSettings().
std::string PlotValuesCsv(const PlotValuesHeader& header, std::span<const std::int64_t> values);

// The plotted value of each column of the wave function: the curve's height above the axis row
// in pixels (axis row minus y), columns 0 … LastColumn; none before the first run.
std::vector<std::int64_t> WaveCurveHeights(const WaveCurveColumns& curve);

// A solver sample array's columns 0 … lastColumn (kept within the array); none when lastColumn
// is below 0.
std::vector<std::int64_t> SampleColumns(const std::array<std::int32_t, solver::kSampleColumns>& samples,
                                        std::int32_t lastColumn);

}  // namespace plots
