#include "curve_description.h"

#include <algorithm>
#include <cstdlib>

#include "axis_rows.h"
#include "platform/rtl/int_to_str.h"
#include "plot_rects.h"
#include "plot_values.h"
#include "radius_readout.h"

namespace plots {

namespace {

// The blue pen is 2 pixels wide: a point this close to the axis row is drawn on the axis line.
constexpr std::int32_t kOnAxis = 1;

// Which side of the axis line a row lies on: −1 above, +1 below, 0 on it.
int SideOf(std::int32_t row) {
  const std::int32_t offset = row - kWaveAxisRow;
  return std::abs(offset) <= kOnAxis ? 0 : offset < 0 ? -1 : 1;
}

std::string TimesInWords(std::int32_t count) {
  switch (count) {
    case 0:
      return "nicht";
    case 1:
      return "einmal";
    case 2:
      return "zweimal";
    case 3:
      return "dreimal";
    case 4:
      return "viermal";
    default:
      return rtl::IntToStr(count) + "-mal";
  }
}

const char* SideInWords(int side) { return side < 0 ? "nach oben" : "nach unten"; }

}  // namespace

WaveCurveFacts ReadWaveCurve(const WaveCurveColumns& curve, const solver::WaveShape& shape) {
  WaveCurveFacts facts;
  facts.Crossings = shape.Crossings();
  facts.EndColumn = std::min(curve.LastColumn, kPlotWidth - 1);
  if (facts.EndColumn < 0) return facts;

  // The last column where the curve lies on the axis line or passes it to the next one.
  std::int32_t lastTouch = -1;
  for (std::int32_t x = facts.EndColumn; x >= 0 && lastTouch < 0; --x) {
    const int side = SideOf(curve.Y[static_cast<std::size_t>(x)]);
    const bool passes =
        x < facts.EndColumn && side != 0 && side == -SideOf(curve.Y[static_cast<std::size_t>(x) + 1]);
    if (side == 0 || passes) lastTouch = x;
  }
  facts.Side = SideOf(curve.Y[static_cast<std::size_t>(facts.EndColumn)]);
  const std::int32_t lastTurn = shape.LastTurnColumn() <= facts.EndColumn ? shape.LastTurnColumn() : -1;

  if (facts.Side == 0) {
    facts.Tail = CurveTail::Settles;
    std::int32_t first = facts.EndColumn;
    while (first > 0 && SideOf(curve.Y[static_cast<std::size_t>(first) - 1]) == 0) --first;
    facts.Column = first;
  } else if (lastTouch >= 0 && lastTouch >= lastTurn) {
    facts.Tail = CurveTail::Leaves;
    facts.Column = lastTouch;
  } else if (lastTurn >= 0) {
    facts.Tail = CurveTail::TurnsAway;
    facts.Column = lastTurn;
  }
  return facts;
}

std::string RadiusInWords(std::int32_t column, solver::RadiusUnitChoice unit) {
  const std::string number = Trimmed(RadiusReadout(column, unit).value_or(""));
  return "r = " + number + (unit.BohrRadii ? " a₀" : " nm");
}

std::string WaveCurveInWords(const WaveCurveFacts& facts, solver::RadiusUnitChoice unit) {
  if (facts.EndColumn < 0) return {};
  std::string words = "Ψ schneidet die Achse " + TimesInWords(facts.Crossings) + ". ";
  const std::string end = facts.EndColumn == kPlotWidth - 1
                              ? "bis zum rechten Rand"
                              : "bis zu ihrem Ende bei " + RadiusInWords(facts.EndColumn, unit);
  switch (facts.Tail) {
    case CurveTail::Settles:
      return words + "Die Kurve liegt ab " + RadiusInWords(facts.Column, unit) + " " + end +
             " auf der Achse.";
    case CurveTail::Leaves:
      return words + "Die Kurve verlässt die Achse bei " + RadiusInWords(facts.Column, unit) + " " +
             SideInWords(facts.Side) + ".";
    case CurveTail::TurnsAway:
      return words + "Die Kurve kehrt bei " + RadiusInWords(facts.Column, unit) +
             " vor der Achse um und läuft " + SideInWords(facts.Side) + " weg.";
    case CurveTail::Away:
      break;
  }
  return words + "Die Kurve bleibt " + std::string(facts.Side < 0 ? "über" : "unter") + " der Achse.";
}

}  // namespace plots
