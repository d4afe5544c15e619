// What a screen reader hears of the window: a German name for every control (its caption, each
// slider its label, each picture what it shows) and, where it helps, a description; the three
// drawing surfaces also say what they show now.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/int_to_str.h"
#include "platform/rtl/translation.h"
#include "platform/ui/announcement.h"
#include "platform/ui/sound.h"
#include "plots/axis_rows.h"
#include "plots/curve_description.h"
#include "plots/distribution_views.h"
#include "plots/plot_rects.h"
#include "plots/plot_values.h"
#include "sound/tail_tone.h"
#include "unit1.h"

using rtl::Tr;

namespace {

// The explanatory page as text, for those who cannot see its picture.
constexpr const char* kInfoPageText = rtl::TrLater(
    "Die Schrödingergleichung des Wasserstoffatoms. Das Programm löst die stationäre "
    "Schrödingergleichung für den radialen Teil der Wellenfunktion numerisch und zeigt "
    "Wahrscheinlichkeitsdichten, radiale Aufenthaltswahrscheinlichkeiten und Orbitale des Elektrons. "
    "Aus der dreidimensionalen Gleichung folgt die radiale Differentialgleichung mit der potentiellen "
    "Energie V(r) = −e²/(4πε₀)·1/r und dem Term der Rotationsenergie mit dem Bahndrehimpuls l; "
    "die magnetische Quantenzahl kommt nicht vor (m = 0). Sie stellen die Gesamtenergie E mit den "
    "Schiebereglern und den Bahndrehimpuls l von 0 bis 4 ein. Fast alle Lösungen wachsen weit vom Kern "
    "entfernt über alle Grenzen; nur für wenige Energien konvergieren sie gegen Null. Diese Energien sind "
    "die Eigenwerte und stimmen mit den Energien des Termschemas des Bohrschen Atommodells überein. Die "
    "Orbitale sind der radiale Teil, multipliziert mit dem Legendre-Polynom P_l(cos ϑ). Die Gleichung "
    "verwendet die Ruhemasse des Elektrons, nicht die reduzierte Masse.");

// Not marked for translation, unlike the page text above: the formula goes as it stands into
// Image5's description and reads the same in every language.
constexpr char kEquationText[] =
    "Ψ″(r) + (2/r)·Ψ′(r) + (2·mₑ/ħ²)·(E + (e²/(4πε₀))·(1/r) − l·(l+1)·ħ²/(2·m·r²))·Ψ(r) = 0";

// Held as constants because each heading is used twice: this one names both PaintBox2 and Image1,
// while the next two name Image2 and Image4 and then PaintBox3 in DescribeDistributionPlot.
// TrLater only marks the text here; the translation happens where Tr is called on the constant.
constexpr const char* kWaveHeading = rtl::TrLater("Wellenfunktion Ψ(r)");
constexpr const char* kDensityHeading = rtl::TrLater("Wahrscheinlichkeitsdichte (Ψ(r))²");
constexpr const char* kRadialHeading = rtl::TrLater("Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²");

// An empty description is not passed on, so calling this again with a name alone replaces the name
// and leaves an earlier description standing.
void NameForScreenReaders(ui::TControl* control, const std::string& name, const std::string& description = {}) {
  control->SetAccessibleName(name);
  if (!description.empty()) control->SetAccessibleDescription(description);
}

}  // namespace

// Uses every control without a null check, so all the Create methods must have run before. The
// descriptions given to the drawing surfaces here speak of the state before anything is drawn;
// what they show later is reported through SetShownContent by the Describe methods below.
void TForm1::NameControls() {
  NameForScreenReaders(Panel10, Tr("Wellenfunktion"));
  NameForScreenReaders(PaintBox2, Tr(kWaveHeading), Tr("noch nicht berechnet"));
  NameForScreenReaders(Image1, Tr(kWaveHeading));
  NameForScreenReaders(Panel4, Tr("Skalierung der Diagramme"));
  NameForScreenReaders(RadioButton12, Tr("Skalierung in nm"));
  // On screen the unit is the caption "a" with a separate label "0" set beside it as an index;
  // only this name puts the two together as a₀.
  NameForScreenReaders(RadioButton13, Tr("Skalierung in a₀"), Tr("Bohrscher Radius"));
  // The caption is just "Ton", so the key and the meaning of the three tone shapes are told only
  // here. The description has to stay in step with what SoundWaveCurve plays.
  NameForScreenReaders(
      CheckBox4, Tr("Ton zur Kurve, Taste T"),
      Tr("Nach jeder Rechnung ein Ton: steigt, wenn die Kurve nach oben wegläuft, fällt, wenn sie nach "
         "unten wegläuft, und bleibt gleich, wenn sie bis zu ihrem Ende auf der Achse liegt"));
  NameForScreenReaders(Button13, Tr("neu zeichnen"), Tr("Zeichnet die Wellenfunktion neu"));
  // The name begins with the visible caption "clipboard", so someone who operates the window by
  // voice can still say what the button shows.
  NameForScreenReaders(Button14, Tr("clipboard – Bild in die Zwischenablage"),
                       Tr("Kopiert die Wellenfunktion als Bild"));

  NameForScreenReaders(Panel3, Tr("Energie und Bahndrehimpuls"));
  NameForScreenReaders(Image5, Tr("Radialgleichung"), kEquationText);
  NameForScreenReaders(Button10, Tr("Anleitung"));
  NameForScreenReaders(Button11, Tr("Anleitung schließen"));
  NameForScreenReaders(Memo1, Tr("Anleitung"));
  NameForScreenReaders(Panel11, Tr("Energie des Elektrons"));
  NameForScreenReaders(Edit1, Tr("Energie des Elektrons"));
  // The description tells what one step is worth. The slider runs from 5 to 150, which in tenths
  // of an electronvolt is 0.5 to 15.0, so it carries the whole volts as well as the first decimal.
  NameForScreenReaders(ScrollBar2, Tr("1. Kommastelle"), Tr("Zehntel Elektronenvolt"));
  // The labels beside this slider and the next two are cut short ("2. und 3."), so the names spell
  // out the word that is missing there.
  NameForScreenReaders(ScrollBar3, Tr("2. und 3. Kommastelle"));
  NameForScreenReaders(ScrollBar4, Tr("4. und 5. Kommastelle"));
  NameForScreenReaders(ScrollBar5, Tr("6. und 7. Kommastelle"));
  NameForScreenReaders(Panel12, Tr("Bahndrehimpuls l"));
  NameForScreenReaders(Edit2, Tr("Bahndrehimpuls"));
  // The position in the array is the value of l, so the order matters: lButtons[3] is
  // RadioButton10 and is named "l = 3". The captions are the bare digits.
  ui::TRadioButton* lButtons[] = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11};
  for (int l = 0; l < 5; ++l) NameForScreenReaders(lButtons[l], "l = " + rtl::IntToStr(l));

  NameForScreenReaders(Panel2, Tr("Ansichten"));
  NameForScreenReaders(Button1, Tr("Energie und Drehimpuls"));
  NameForScreenReaders(Button12, Tr("Wahrscheinlichkeits\u00ADdichte"));
  NameForScreenReaders(Button5, Tr("Radiale Aufenthalts\u00ADwahrscheinlichkeit"));
  NameForScreenReaders(Button3, Tr("Orbitale zeigen"));
  NameForScreenReaders(Button6, Tr("Info"));
  NameForScreenReaders(Button2, Tr("Ende"));

  NameForScreenReaders(Panel9, Tr("Verteilung"));
  NameForScreenReaders(PaintBox3, Tr("Verteilung"), Tr("noch nicht gezeichnet"));
  NameForScreenReaders(Image2, Tr(kDensityHeading));
  NameForScreenReaders(Image4, Tr(kRadialHeading));
  NameForScreenReaders(Edit3, Tr("Radius r am Mauszeiger"));
  NameForScreenReaders(Button8, Tr("Verteilung schließen"));
  NameForScreenReaders(Button15, Tr("neu zeichnen"), Tr("Zeichnet die Verteilung neu"));
  NameForScreenReaders(Button16, Tr("clipboard – Bild in die Zwischenablage"),
                       Tr("Kopiert die Verteilung als Bild"));

  NameForScreenReaders(Panel1, Tr("Orbitale"));
  NameForScreenReaders(PaintBox1, Tr("Orbital"), Tr("leer"));
  NameForScreenReaders(Image6, Tr("Wahrscheinlichkeitsdichte (Ψ(r))²"));
  NameForScreenReaders(Image7, Tr("Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²"));
  NameForScreenReaders(Panel8, Tr("Wahrscheinlichkeitsdichte"));
  // SpeedButton1 and SpeedButton2 carry a glyph and no caption, so these names are the only text
  // they have.
  NameForScreenReaders(SpeedButton1, Tr("Wahrscheinlichkeitsdichte (Ψ(r))²"),
                       Tr("Berechnet das Orbital der Wahrscheinlichkeitsdichte"));
  NameForScreenReaders(Panel7, Tr("Radiale Aufenthaltswahrscheinlichkeit"));
  NameForScreenReaders(SpeedButton2, Tr("Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²"),
                       Tr("Berechnet das Orbital der radialen Aufenthaltswahrscheinlichkeit"));
  NameForScreenReaders(Panel5, Tr("Darstellung der Orbitale"));
  NameForScreenReaders(CheckBox1, Tr("Achse 1"));
  NameForScreenReaders(CheckBox2, Tr("Achse 2"));
  NameForScreenReaders(CheckBox3, Tr("Infotext"), Tr("Energie und l im Bild"));
  NameForScreenReaders(Panel13, Tr("Skalierung der Achsen"));
  NameForScreenReaders(RadioButton14, Tr("Achsen in nm"));
  NameForScreenReaders(RadioButton15, Tr("Achsen in a₀"), Tr("Bohrscher Radius"));
  // The zoom buttons are created with empty captions; without the names given in this loop they
  // could not be told apart by ear.
  ui::TRadioButton* zoomButtons[] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 6; ++i) {
    // Only the two ends of the row get a description. For the four between, detail stays empty and
    // NameForScreenReaders sets the name alone: i = 0 gives "Zoomstufe 1" with "größter
    // Ausschnitt", i = 1 just "Zoomstufe 2".
    const char* detail = i == 0 ? Tr("größter Ausschnitt") : i == 5 ? Tr("stärkste Vergrößerung") : "";
    NameForScreenReaders(zoomButtons[i], rtl::Substitute(Tr("Zoomstufe %1"), {rtl::IntToStr(i + 1)}), detail);
  }
  NameForScreenReaders(Button18, Tr("neu zeichnen"), Tr("Zeichnet das Orbital neu"));
  NameForScreenReaders(Button17, Tr("clipboard – Bild in die Zwischenablage"),
                       Tr("Kopiert das Orbital als Bild"));
  NameForScreenReaders(Button4, Tr("Löschen"), Tr("Löscht das Orbitalbild"));
  NameForScreenReaders(Button9, Tr("Orbitale schließen"));

  NameForScreenReaders(Button19, Tr("Termschema"),
                       Tr("Zeigt die gefundenen Eigenwerte, Bohrs Niveaus und die Spektrallinien"));
  NameForScreenReaders(Panel14, Tr("Termschema"));
  NameForScreenReaders(PaintBox4, Tr("Termschema"), Tr("noch kein Eigenwert gefunden"));
  NameForScreenReaders(Memo2, Tr("Termschema als Text"));
  NameForScreenReaders(Button20, Tr("Als Text"), Tr("Zeigt das Termschema als Tabelle in Worten"));
  NameForScreenReaders(Button24, Tr("Als Bild"), Tr("Zeigt das Termschema wieder als Bild"));
  NameForScreenReaders(Button21, Tr("Neu beginnen"),
                       Tr("Löscht alle gefundenen Eigenwerte, nach einer Rückfrage"));
  NameForScreenReaders(Button22, Tr("clipboard – Bild in die Zwischenablage"),
                       Tr("Kopiert das Termschema als Bild"));
  NameForScreenReaders(Button23, Tr("Termschema schließen"));

  NameForScreenReaders(Panel6, Tr("Info"));
  NameForScreenReaders(Button7, Tr("Zum Programm"));
  NameForScreenReaders(ScrollBox1, Tr("Erklärung"));
  NameForScreenReaders(Image3, Tr("Erklärung: die Schrödingergleichung des Wasserstoffatoms"),
                       Tr(kInfoPageText));
}

// The energy is the text of Edit1 without its padding, while l comes from state_ and not from the
// radio buttons.
std::string TForm1::LastSolution() const {
  return rtl::Substitute(Tr("Energie %1, l = %2"),
                         {plots::Trimmed(Edit1->Text()), rtl::IntToStr(state_->AngularMomentumL)});
}

// Starts with a comma because it is appended directly to LastSolution, giving for example "Energie
// …, l = 1, r in nm". Whenever RadioButton13 is not checked, the unit is nm.
std::string TForm1::UnitInWords() const {
  return RadioButton13->Checked() ? Tr(", r in a₀") : Tr(", r in nm");
}

// The curve's crossings and tail in words, on the surface and, once the student pauses, told to
// screen readers: the exercise without the picture. Not while the info page covers the plot.
void TForm1::DescribeWavePlot(const plots::WaveCurveFacts& facts) {
  const std::string curve = plots::WaveCurveInWords(facts, Unit());
  // Set even while the info page is in front, so that the surface describes the current curve once
  // the page is left. Only the announcement below is held back, and that one leaves out the unit
  // of r to stay short.
  PaintBox2->SetShownContent(LastSolution() + UnitInWords() + ". " + curve);
  if (!Panel6->Visible()) ui::Announce(LastSolution() + ". " + curve);
}

// The same facts as a tone, for those who switched it on; not while the info page covers the plot.
void TForm1::SoundWaveCurve(const plots::WaveCurveFacts& facts) {
  // A negative EndColumn gives no tone at all, even with the box checked.
  if (CheckBox4->Checked() && !Panel6->Visible() && facts.EndColumn >= 0) {
    // The samples have to be played at the rate they were made for; another rate would shift both
    // the pitch and the length of the tone.
    ui::PlaySound(sound::ToneSamples(sound::GlideOf(facts)), sound::kSampleRate);
  }
}

// The height of the distribution plotted last at pixel column x, above its axis line: the radial
// curve's point of sample column i stands at x = i − 1, the density's at x = i. None where the
// run's curve does not reach.
std::optional<std::int64_t> TForm1::DistributionHeightAt(int x) const {
  // With no distribution shown, distributionShown_ is empty and the comparison is simply false;
  // the test two lines below then returns before any column is read.
  const bool radial = distributionShown_ == plots::PlotQuantity::RadialProbability;
  const int i = radial ? x + 1 : x;
  // The upper limit keeps i within both the run and the sample array. If LastColumn is 200 and the
  // array is longer, the density has a height up to x = 200, the radial curve only up to x = 199.
  if (!distributionShown_ || i < 0 || i > std::min(state_->LastColumn, solver::kSampleColumns - 1)) return {};
  return radial ? plots::RadialProbHeight(state_->RadialProbColumns[i], state_->RadialProbMax)
                : plots::DensityHeight(state_->DensityColumns[i], state_->DensityNorm);
}

// Where the curve has its maximum within the plot, and how high it stands there (the density's may
// stand above the plot, which cuts it off). The heights grow with the sample values, so the highest
// point is found among the integers and only its height is computed.
void TForm1::DescribeDistributionPlot(bool radial) {
  // One surface serves both quantities, so its name has to change with the curve.
  PaintBox3->SetAccessibleName(Tr(radial ? kRadialHeading : kDensityHeading));
  const auto& columns = radial ? state_->RadialProbColumns : state_->DensityColumns;
  const int shift = radial ? 1 : 0;  // the radial curve's point of column i stands at x = i − 1
  // Three limits, the smallest wins: the end of the run, the end of the array and the last pixel
  // of the plot. The last pixel, x = kPlotWidth − 1, shows column kPlotWidth of the radial curve,
  // hence the added shift.
  const int last = std::min({state_->LastColumn, solver::kSampleColumns - 1, plots::kPlotWidth - 1 + shift});
  int top = shift;
  // The strict comparison keeps the leftmost of several equal maxima. If the run ends before the
  // first column looked at, the loop does nothing and top stays at shift.
  for (int i = shift; i <= last; ++i) {
    if (columns[i] > columns[top]) top = i;
  }
  // DistributionHeightAt picks the curve by distributionShown_ and not by the parameter radial, so
  // the caller must have set that member to the same quantity first. A run without a point here
  // yields no height, which counts as 0 and is told as a curve on the axis.
  const std::int64_t height = DistributionHeightAt(top - shift).value_or(0);
  std::string shown = LastSolution() + UnitInWords() + ".";
  if (height > 0) {
    // Rows count downwards from the top, so a height equal to the axis row just reaches row 0.
    // With the axis in row 280, a height of 280 is still visible and 281 is cut off.
    const char* maximum = height > plots::kDistributionAxisRow
                              ? Tr(" Maximum bei %1, %2 Bildpunkte über der Achse, über den oberen Rand "
                                   "hinaus abgeschnitten.")
                              : Tr(" Maximum bei %1, %2 Bildpunkte über der Achse.");
    // RadiusInWords is given the sample column top, not the pixel column top − shift that
    // DistributionHeightAt takes.
    shown += rtl::Substitute(maximum, {plots::RadiusInWords(top, Unit()), rtl::IntToStr(height)});
  } else {
    shown += Tr(" Die Kurve liegt auf der Achse.");
  }
  PaintBox3->SetShownContent(shown);
}

// The quantity, the state, the zoom, and the axes and info line drawn over the orbital.
void TForm1::DescribeOrbitalView(bool empty) {
  if (empty) {
    PaintBox1->SetShownContent(Tr("leer"));
    return;
  }
  const orbital::ZoomButtons checked = Zoom();
  // The index of the first flag that is set, plus one: if the third button is checked, the result
  // is 3. This relies on one button being checked, which CreateOrbitalChoices sees to from the
  // start.
  const auto zoom = std::find(checked.begin(), checked.end(), true) - checked.begin() + 1;
  std::vector<std::string> overlays;
  if (CheckBox1->Checked()) overlays.push_back(Tr("Achse 1"));
  if (CheckBox2->Checked()) overlays.push_back(Tr("Achse 2"));
  const char* quantity = state_->RadialModeSelected ? Tr("Radiale Aufenthaltswahrscheinlichkeit")
                                                    : Tr("Wahrscheinlichkeitsdichte");
  std::string shown =
      rtl::Substitute(Tr("%1, %2, Zoomstufe %3 von 6"), {quantity, LastSolution(), rtl::IntToStr(zoom)});
  if (!overlays.empty()) {
    // There are at most two overlays, so front and back name them both: "Achse 1 und Achse 2".
    const std::string axes = overlays.size() > 1
                                 ? rtl::Substitute(Tr("%1 und %2"), {overlays.front(), overlays.back()})
                                 : overlays.front();
    // The unit belongs to the axes, so it is told only if at least one of them is drawn.
    shown += rtl::Substitute(RadioButton15->Checked() ? Tr(", mit %1 in a₀") : Tr(", mit %1 in nm"), {axes});
  } else {
    shown += Tr(", ohne Achsen");
  }
  shown += CheckBox3->Checked() ? Tr(", mit Infotext") : Tr(", ohne Infotext");
  PaintBox1->SetShownContent(shown);
}
