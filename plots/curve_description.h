#pragma once

#include <cstdint>
#include <string>

#include "solver/radius_scale.h"
#include "solver/wave_shape.h"
#include "wave_curve_columns.h"

namespace plots {

// What becomes of the wave-function curve's tail, as a sighted student sees it on the plot.
enum class CurveTail {
  Settles,    // lies on the axis line up to the curve's end
  Leaves,     // lies on the axis line, or crosses it, for the last time at a column, then runs away
  TurnsAway,  // comes towards the axis line and turns away before it reaches it
  Away,       // never comes near the axis line within the plot
};

// The facts of one run's curve that carry the exercise: how often Ψ crosses the axis (from the
// solver's samples of Ψ) and where and to which side the tail goes (from the curve's rows, within
// the plot's 840 columns; "on the axis" is within the pen's width of the axis row).
struct WaveCurveFacts {
  std::int32_t Crossings = 0;
  CurveTail Tail = CurveTail::Away;
  // Leaves, TurnsAway: where; Settles: the first column of the stretch on the axis.
  std::int32_t Column = -1;
  // The last column shown: the curve's end, or the plot's right edge.
  std::int32_t EndColumn = -1;
  // −1 when the tail ends above the axis line (Ψ < 0), +1 below it (Ψ > 0), 0 on it.
  int Side = 0;
};

WaveCurveFacts ReadWaveCurve(const WaveCurveColumns& curve, const solver::WaveShape& shape);

// The facts in words, German, r in the axis's unit: "Ψ schneidet die Achse einmal. Die Kurve
// verlässt die Achse bei r = 0,95 nm nach unten." Nothing before the first run.
std::string WaveCurveInWords(const WaveCurveFacts& facts, solver::RadiusUnitChoice unit);

// "r = 0,95 nm" or "r = 17,9 a₀": a column's radius as the read-out box writes it, with its unit.
std::string RadiusInWords(std::int32_t column, solver::RadiusUnitChoice unit);

}  // namespace plots
