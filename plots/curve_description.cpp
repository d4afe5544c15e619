/*
 * Reads the shape of a wave-function curve from its pixel rows and puts it into German sentences.
 * ReadWaveCurve decides which of four tails the curve has and at which column, and
 * WaveCurveInWords words those facts without looking at the curve again. The number of crossings
 * comes from the solver's shape, not from the rows, so the two sentences rest on different
 * sources.
 */
#include "curve_description.h"

#include <algorithm>
#include <cstdlib>

#include "axis_rows.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/translation.h"
#include "plot_rects.h"
#include "plot_values.h"
#include "radius_readout.h"

namespace plots {

using rtl::Tr;

namespace {

// The blue pen is 2 pixels wide: a point this close to the axis row is drawn on the axis line.
constexpr std::int32_t kOnAxis = 1;

// Which side of the axis line a row lies on: −1 above, +1 below, 0 on it.
int SideOf(std::int32_t row) {
  // Rows grow downwards, so a negative offset is above the axis: with the axis at 200, row 198
  // gives −1, rows 199 to 201 give 0 and row 202 gives +1.
  const std::int32_t offset = row - kWaveAxisRow;
  return std::abs(offset) <= kOnAxis ? 0 : offset < 0 ? -1 : 1;
}

// The first sentence: how often Ψ crosses the axis.
std::string CrossingsInWords(std::int32_t count) {
  switch (count) {
    case 0:
      return Tr("Ψ schneidet die Achse nicht. ");
    case 1:
      return Tr("Ψ schneidet die Achse einmal. ");
    case 2:
      return Tr("Ψ schneidet die Achse zweimal. ");
    case 3:
      return Tr("Ψ schneidet die Achse dreimal. ");
    case 4:
      return Tr("Ψ schneidet die Achse viermal. ");
    default:
      return rtl::Substitute(Tr("Ψ schneidet die Achse %1-mal. "), {rtl::IntToStr(count)});
  }
}

}  // namespace

WaveCurveFacts ReadWaveCurve(const WaveCurveColumns& curve, const solver::WaveShape& shape) {
  WaveCurveFacts facts;
  facts.Crossings = shape.Crossings();
  // The curve may run on past the plot's right edge; what lies there is not seen and must not
  // decide the tail.
  facts.EndColumn = std::min(curve.LastColumn, kPlotWidth - 1);
  if (facts.EndColumn < 0) return facts;

  // The last column where the curve lies on the axis line or passes it to the next one.
  std::int32_t lastTouch = -1;
  // Searches from the end backwards, so the first hit is the last touch.
  for (std::int32_t x = facts.EndColumn; x >= 0 && lastTouch < 0; --x) {
    const int side = SideOf(curve.Y[static_cast<std::size_t>(x)]);
    // A steep curve can jump over the axis line between two columns, as from row 195 to row 206,
    // without any point on it. Opposite sides of neighbouring columns count as a touch at the left
    // one. The last column has no shown neighbour to compare with.
    const bool passes =
        x < facts.EndColumn && side != 0 && side == -SideOf(curve.Y[static_cast<std::size_t>(x) + 1]);
    if (side == 0 || passes) lastTouch = x;
  }
  facts.Side = SideOf(curve.Y[static_cast<std::size_t>(facts.EndColumn)]);
  // A turn beyond the last shown column is treated as no turn.
  const std::int32_t lastTurn = shape.LastTurnColumn() <= facts.EndColumn ? shape.LastTurnColumn() : -1;

  // A curve that ends on the axis settles, whatever it did before; the walk back finds where that
  // unbroken stretch begins.
  if (facts.Side == 0) {
    facts.Tail = CurveTail::Settles;
    std::int32_t first = facts.EndColumn;
    while (first > 0 && SideOf(curve.Y[static_cast<std::size_t>(first) - 1]) == 0) --first;
    facts.Column = first;
  } else if (lastTouch >= 0 && lastTouch >= lastTurn) {
    // The later of last touch and last turn decides: a touch at 300 after a turn at 250 leaves the
    // axis there, while a turn at 350 would make it turn away. A tie counts as leaving.
    facts.Tail = CurveTail::Leaves;
    facts.Column = lastTouch;
  } else if (lastTurn >= 0) {
    facts.Tail = CurveTail::TurnsAway;
    facts.Column = lastTurn;
  }
  return facts;
}

std::string RadiusInWords(std::int32_t column, solver::RadiusUnitChoice unit) {
  // Without a read-out for the column the number stays empty.
  const std::string number = Trimmed(RadiusReadout(column, unit).value_or(""));
  return "r = " + number + (unit.BohrRadii ? " a₀" : " nm");
}

std::string WaveCurveInWords(const WaveCurveFacts& facts, solver::RadiusUnitChoice unit) {
  if (facts.EndColumn < 0) return {};
  const std::string words = CrossingsInWords(facts.Crossings);
  // For Away the column is still −1; that case never uses this text.
  const std::string at = RadiusInWords(facts.Column, unit);
  // A smaller row is higher on the screen, so side −1 means upwards.
  const bool up = facts.Side < 0;
  switch (facts.Tail) {
    case CurveTail::Settles:
      // The curve reaches the right edge of the plot, so no end radius is named; a curve that
      // stops earlier gets one.
      if (facts.EndColumn == kPlotWidth - 1) {
        return words + rtl::Substitute(Tr("Die Kurve liegt ab %1 bis zum rechten Rand auf der Achse."), {at});
      }
      return words + rtl::Substitute(Tr("Die Kurve liegt ab %1 bis zu ihrem Ende bei %2 auf der Achse."),
                                     {at, RadiusInWords(facts.EndColumn, unit)});
    case CurveTail::Leaves:
      return words + rtl::Substitute(up ? Tr("Die Kurve verlässt die Achse bei %1 nach oben.")
                                        : Tr("Die Kurve verlässt die Achse bei %1 nach unten."),
                                     {at});
    case CurveTail::TurnsAway:
      return words +
             rtl::Substitute(up ? Tr("Die Kurve kehrt bei %1 vor der Achse um und läuft nach oben weg.")
                                : Tr("Die Kurve kehrt bei %1 vor der Achse um und läuft nach unten weg."),
                             {at});
    case CurveTail::Away:
      break;
  }
  // Only Away arrives here. ReadWaveCurve gives it a side of −1 or +1, since a tail ending on the
  // axis line has become Settles.
  return words + (up ? Tr("Die Kurve bleibt über der Achse.") : Tr("Die Kurve bleibt unter der Achse."));
}

}  // namespace plots
