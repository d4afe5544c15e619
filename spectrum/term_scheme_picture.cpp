/*
 * Draws the brackets as an energy diagram on the left and as a spectrum on the right, at fixed
 * pixel positions. DrawTermScheme derives the spectral lines once and hands them to both
 * DrawTransitions and DrawSpectrum, so both work from the same list. EnergyRow and
 * WavelengthColumn map values to pixels on logarithmic scales, and the shapes go through Line,
 * which leaves its colour and width in the canvas's pen. Later layers cover earlier ones, so the
 * order of the calls matters.
 */
#include "term_scheme_picture.h"

#include <algorithm>
#include <string>

#include "log_text.h"
#include "platform/rtl/math.h"
#include "platform/rtl/round.h"
#include "platform/rtl/translation.h"
#include "spectral_lines.h"

namespace spectrum {

using rtl::Tr;

namespace {

using rtl::Extended;

// The energy axis: binding energies from 0,4 eV (top) to 16 eV (bottom) on a logarithmic scale.
constexpr int kAxisX = 58;
constexpr int kAxisTop = 30;
constexpr int kAxisBottom = 300;
constexpr int kLevelsLeft = 76;   // the first column's left end
constexpr int kColumnStep = 66;   // from one column to the next
constexpr int kLevelLength = 46;  // a level's line
constexpr int kBohrRight = 410;   // the dashed lines end here, their labels follow

// The spectrum: 90 to 1900 nm on a logarithmic scale.
constexpr double kSpectrumFromNm = 90;
constexpr double kSpectrumToNm = 1900;
constexpr int kSpectrumLeft = 470;
constexpr int kSpectrumRight = 826;
constexpr int kMeasuredTop = 40;
constexpr int kOwnTop = 112;
constexpr int kStripHeight = 28;

constexpr ui::TColor kBohrGrey = ui::RGB(128, 128, 128);
constexpr ui::TColor kLevelBlue = ui::RGB(0, 0, 255);
constexpr ui::TColor kBandBlue = ui::RGB(170, 190, 255);
constexpr ui::TColor kLineGrey = ui::RGB(150, 150, 150);
constexpr ui::TColor kOutsideVisible = ui::RGB(225, 225, 225);

Extended LnOf(double value) { return rtl::Ln(static_cast<Extended>(value)); }

// The row of a binding energy in eV.
int EnergyRow(double electronVolts) {
  static const Extended top = LnOf(0.4);
  static const Extended scale = static_cast<Extended>(kAxisBottom - kAxisTop) / (LnOf(16) - top);
  // The sign is dropped, so axis ticks (10) and levels (-10) share one function; the value must
  // not be 0, which has no logarithm. 0.4 eV gives row 30, 16 eV row 300, and 13.6 eV lies 258.1
  // below the top, row 288.
  Extended offset = LnOf(electronVolts < 0 ? -electronVolts : electronVolts) - top;
  offset = offset * scale;
  return kAxisTop + rtl::RoundInt32(offset);
}

// The column of a wavelength in nm.
int WavelengthColumn(double nanometres) {
  static const Extended left = LnOf(kSpectrumFromNm);
  static const Extended scale =
      static_cast<Extended>(kSpectrumRight - kSpectrumLeft) / (LnOf(kSpectrumToNm) - left);
  // No clamping happens here: 90 nm gives column 470 and 1900 nm column 826, and a wavelength
  // outside that range lands beyond the strip. 656.28 nm gives 231.9, column 702.
  Extended offset = LnOf(nanometres) - left;
  offset = offset * scale;
  return kSpectrumLeft + rtl::RoundInt32(offset);
}

int ColumnLeft(int l) { return kLevelsLeft + kColumnStep * l; }

void Line(ui::TCanvas& canvas, int x0, int y0, int x1, int y1, ui::TColor colour, int width = 1) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = width;
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

void DashedLine(ui::TCanvas& canvas, int x0, int x1, int y, ui::TColor colour) {
  // Dashes of 4 start every 7 pixels; min cuts the last one at x1.
  for (int x = x0; x < x1; x += 7) Line(canvas, x, y, std::min(x + 4, x1), y, colour);
}

void Fill(ui::TCanvas& canvas, int left, int top, int right, int bottom, ui::TColor colour) {
  // The bottom row is left out, so a caller that wants it included passes bottom + 1, as
  // DrawLevels does.
  for (int y = top; y < bottom; ++y) Line(canvas, left, y, right, y, colour);
}

void Text(ui::TCanvas& canvas, int x, int y, const std::string& text) { canvas.TextOut(x, y, text); }

void RightAlignedText(ui::TCanvas& canvas, int right, int y, const std::string& text) {
  canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

void CentredText(ui::TCanvas& canvas, int centre, int y, const std::string& text) {
  canvas.TextOut(centre - canvas.TextWidth(text) / 2, y, text);
}

void DrawEnergyAxis(ui::TCanvas& canvas, char decimalSeparator) {
  Text(canvas, 8, 6, "E in eV");
  Line(canvas, kAxisX, kAxisTop - 6, kAxisX, kAxisBottom + 1, ui::clBlack);
  const struct {
    double electronVolts;
    const char* label;
  } ticks[] = {{0.5, "-0,5"}, {1, "-1"}, {2, "-2"}, {5, "-5"}, {10, "-10"}};
  for (const auto& tick : ticks) {
    const int y = EnergyRow(tick.electronVolts);
    Line(canvas, kAxisX - 4, y, kAxisX + 1, y, ui::clBlack);
    std::string label = tick.label;
    std::replace(label.begin(), label.end(), ',', decimalSeparator);
    RightAlignedText(canvas, kAxisX - 7, y - 7, label);
  }
  const char letters[] = "spdfg";
  for (int l = 0; l < kLCount; ++l) {
    CentredText(canvas, ColumnLeft(l) + kLevelLength / 2, 6, std::string(1, letters[l]));
  }
}

void DrawBohrLevels(ui::TCanvas& canvas) {
  for (int n = 1; n <= kHighestN; ++n) {
    const int y = EnergyRow(BohrLevel(n));
    DashedLine(canvas, kAxisX + 4, kBohrRight, y, kBohrGrey);
    Text(canvas, kBohrRight + 4, y - 7, "n=" + std::to_string(n));
  }
}

// The colour of a line of the spectrum: its light where visible, grey elsewhere.
ui::TColor LineColour(double nanometres) {
  // LightColour takes whole nanometres, so the value is rounded first: 750.4 becomes 750 and keeps
  // its red, 750.6 becomes 751 and turns grey.
  const int rounded = static_cast<int>(nanometres + 0.5);
  return rounded >= kVisibleFrom && rounded <= kVisibleTo ? LightColour(rounded) : kLineGrey;
}

void DrawTransitions(ui::TCanvas& canvas, const std::vector<SpectralLine>& lines) {
  for (const SpectralLine& line : lines) {
    const double middle = (line.ShortestNm + line.LongestNm) / 2;
    const int upperX = ColumnLeft(line.Upper.L) + kLevelLength / 2;
    const int lowerX = ColumnLeft(line.Lower.L) + kLevelLength / 2;
    // The middle of the bracket is also where DrawLevels puts the single level line, so the
    // transition meets it.
    const int upperY = EnergyRow((ElectronVolts(line.Upper.Lower) + ElectronVolts(line.Upper.Upper)) / 2);
    const int lowerY = EnergyRow((ElectronVolts(line.Lower.Lower) + ElectronVolts(line.Lower.Upper)) / 2);
    Line(canvas, upperX, upperY, lowerX, lowerY, LineColour(middle));
  }
}

void DrawLevels(ui::TCanvas& canvas, const std::vector<LevelBracket>& brackets) {
  for (const LevelBracket& bracket : brackets) {
    const int left = ColumnLeft(bracket.L);
    // Upper is the less negative end, so it has the smaller binding energy and the smaller row:
    // top is never below bottom in the picture.
    const int top = EnergyRow(ElectronVolts(bracket.Upper));
    const int bottom = EnergyRow(ElectronVolts(bracket.Lower));
    const int y = EnergyRow((ElectronVolts(bracket.Lower) + ElectronVolts(bracket.Upper)) / 2);
    // A bracket from -14 to -13 eV spans rows 290 to 285 and is drawn as a band; ends that fall on
    // the same or neighbouring rows give one thick line.
    if (bottom - top >= 2) {
      // The eigenvalue lies somewhere in the band: its two ends are the student's two runs.
      Fill(canvas, left, top, left + kLevelLength, bottom + 1, kBandBlue);
      Line(canvas, left, top, left + kLevelLength, top, kLevelBlue);
      Line(canvas, left, bottom, left + kLevelLength, bottom, kLevelBlue);
    } else {
      Line(canvas, left, y, left + kLevelLength, y, kLevelBlue, 2);
    }
    // Placed above whichever reaches higher, the band's top or the thick line's upper pixel.
    CentredText(canvas, left + kLevelLength / 2, std::min(top, y - 1) - 15, LevelName(bracket.N, bracket.L));
  }
}

void DrawStrip(ui::TCanvas& canvas, int top) {
  for (int x = kSpectrumLeft; x <= kSpectrumRight; ++x)
    Line(canvas, x, top, x, top + kStripHeight, kOutsideVisible);
  for (int nm = static_cast<int>(kVisibleFrom); nm <= static_cast<int>(kVisibleTo); ++nm) {
    // One nanometre's right edge is the next one's left edge, so the colours leave no gaps. A
    // nanometre covers less than half a pixel, so for many of them from equals to and nothing is
    // drawn.
    const int from = WavelengthColumn(nm - 0.5);
    const int to = WavelengthColumn(nm + 0.5);
    for (int x = from; x < to; ++x) Line(canvas, x, top, x, top + kStripHeight, LightColour(nm));
  }
}

void DrawSpectrum(ui::TCanvas& canvas, const std::vector<SpectralLine>& lines) {
  Text(canvas, kSpectrumLeft, kMeasuredTop - 18, Tr("Gemessen (NIST)"));
  DrawStrip(canvas, kMeasuredTop);
  for (const MeasuredLine& line : MeasuredLines()) {
    const int x = WavelengthColumn(line.Nanometres);
    Line(canvas, x, kMeasuredTop, x, kMeasuredTop + kStripHeight, ui::clBlack);
  }
  const struct {
    double nanometres;
    const char* name;
  } series[] = {{106, "Lyman"}, {520, "Balmer"}, {1350, "Paschen"}};
  for (const auto& name : series) {
    CentredText(canvas, WavelengthColumn(name.nanometres), kMeasuredTop + kStripHeight + 3, name.name);
  }

  Text(canvas, kSpectrumLeft, kOwnTop - 18, Tr("Aus Ihren Niveaus"));
  DrawStrip(canvas, kOwnTop);
  // Lines beyond the strip (5 → 4 lies near 4 µm) are only in the words.
  for (const SpectralLine& line : lines) {
    if (line.LongestNm < kSpectrumFromNm || line.ShortestNm > kSpectrumToNm) continue;
    const int from = WavelengthColumn(std::max(line.ShortestNm, kSpectrumFromNm));
    // A narrow bracket can have both ends in one column, so the width is raised to at least one; a
    // wide one shows as a bar across its possible wavelengths.
    const int to = std::max(from + 1, WavelengthColumn(std::min(line.LongestNm, kSpectrumToNm)));
    Fill(canvas, from, kOwnTop, to, kOwnTop + kStripHeight, ui::clBlack);
  }
  const int tickTop = kOwnTop + kStripHeight;
  for (const int nm : {100, 200, 500, 1000}) {
    const int x = WavelengthColumn(nm);
    Line(canvas, x, tickTop, x, tickTop + 4, ui::clBlack);
    CentredText(canvas, x, tickTop + 5, std::to_string(nm));
  }
  RightAlignedText(canvas, kSpectrumRight, tickTop + 5, "nm");
}

void DrawLegend(ui::TCanvas& canvas) {
  const int x = kSpectrumLeft;
  DashedLine(canvas, x, x + 32, 222, kBohrGrey);
  Text(canvas, x + 40, 215, Tr("Bohr: -13,6 eV / n^2"));
  Line(canvas, x, 246, x + 32, 246, kLevelBlue, 2);
  Text(canvas, x + 40, 239, Tr("Ihre Eigenwerte"));
  Line(canvas, x, 270, x + 32, 270, kLineGrey);
  Text(canvas, x + 40, 263, Tr("Linien, l um 1 verschieden"));
}

}  // namespace

ui::TColor LightColour(int nanometres) {
  // Piecewise linear through violet, blue, cyan, green, yellow and red, fading at both ends.
  const int nm = nanometres;
  // Past this check nm is 380 to 750, which keeps the formulas below within 0 to 255.
  if (nm < kVisibleFrom || nm > kVisibleTo) return kOutsideVisible;
  int red = 0;
  int green = 0;
  int blue = 0;
  if (nm < 440) {
    // Multiplying before dividing keeps the integer result from falling to 0: at 400 nm, 255 * 40
    // / 60 is 170.
    red = 255 * (440 - nm) / 60;
    blue = 255;
  } else if (nm < 490) {
    green = 255 * (nm - 440) / 50;
    blue = 255;
  } else if (nm < 510) {
    green = 255;
    blue = 255 * (510 - nm) / 20;
  } else if (nm < 580) {
    red = 255 * (nm - 510) / 70;
    green = 255;
  } else if (nm < 645) {
    red = 255;
    green = 255 * (645 - nm) / 65;
  } else {
    red = 255;
  }
  // Dimmer towards the limits of sight.
  int intensity = 100;
  // Both ramps run from 30 percent at the outer limit to 100 at 420 and 700 nm. At 400 nm the
  // intensity is 65, so red 170 and blue 255 end as 110 and 165.
  if (nm < 420) intensity = 30 + 70 * (nm - 380) / 40;
  if (nm > 700) intensity = 30 + 70 * (750 - nm) / 50;
  return ui::RGB(red * intensity / 100, green * intensity / 100, blue * intensity / 100);
}

void DrawTermScheme(ui::TCanvas& canvas, const std::vector<LevelBracket>& brackets, char decimalSeparator) {
  const std::vector<SpectralLine> lines = SpectralLines(brackets);
  canvas.Brush.Color = ui::clWhite;
  DrawEnergyAxis(canvas, decimalSeparator);
  DrawBohrLevels(canvas);
  // Transitions come before levels so that the level lines and names lie on top of them.
  DrawTransitions(canvas, lines);
  DrawLevels(canvas, brackets);
  DrawSpectrum(canvas, lines);
  DrawLegend(canvas);
  // Line never restores the pen, so the last colour and width would otherwise stay set for the
  // caller.
  canvas.Pen = {};
}

}  // namespace spectrum
