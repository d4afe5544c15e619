// What a screen reader hears of the window: a German name for every control (its caption, each
// slider its label, each picture what it shows) and, where it helps, a description; the three
// drawing surfaces also say what they show now.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/int_to_str.h"
#include "platform/ui/announcement.h"
#include "platform/ui/sound.h"
#include "plots/axis_rows.h"
#include "plots/curve_description.h"
#include "plots/distribution_views.h"
#include "plots/plot_rects.h"
#include "plots/plot_values.h"
#include "sound/tail_tone.h"
#include "unit1.h"

namespace {

// The explanatory page as text, for those who cannot see its picture.
constexpr char kInfoPageText[] =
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
    "verwendet die Ruhemasse des Elektrons, nicht die reduzierte Masse.";

constexpr char kEquationText[] =
    "Ψ″(r) + (2/r)·Ψ′(r) + (2·mₑ/ħ²)·(E + (e²/(4πε₀))·(1/r) − l·(l+1)·ħ²/(2·m·r²))·Ψ(r) = 0";

constexpr char kWaveHeading[] = "Wellenfunktion Ψ(r)";
constexpr char kDensityHeading[] = "Wahrscheinlichkeitsdichte (Ψ(r))²";
constexpr char kRadialHeading[] = "Aufenthaltswahrscheinlichkeit P(r) = 4π·r²·(Ψ(r))²";

void NameForScreenReaders(ui::TControl* control, const std::string& name, const std::string& description = {}) {
  control->SetAccessibleName(name);
  if (!description.empty()) control->SetAccessibleDescription(description);
}

}  // namespace

void TForm1::NameControls() {
  NameForScreenReaders(Panel10, "Wellenfunktion");
  NameForScreenReaders(PaintBox2, kWaveHeading, "noch nicht berechnet");
  NameForScreenReaders(Image1, kWaveHeading);
  NameForScreenReaders(Panel4, "Skalierung der Diagramme");
  NameForScreenReaders(RadioButton12, "Skalierung in nm");
  NameForScreenReaders(RadioButton13, "Skalierung in a₀", "Bohrscher Radius");
  NameForScreenReaders(
      CheckBox4, "Ton zur Kurve, Taste T",
      "Nach jeder Rechnung ein Ton: steigt, wenn die Kurve nach oben wegläuft, fällt, wenn sie nach "
      "unten wegläuft, und bleibt gleich, wenn sie bis zu ihrem Ende auf der Achse liegt");
  NameForScreenReaders(Button13, "neu zeichnen", "Zeichnet die Wellenfunktion neu");
  NameForScreenReaders(Button14, "clipboard – Bild in die Zwischenablage", "Kopiert die Wellenfunktion als Bild");

  NameForScreenReaders(Panel3, "Energie und Bahndrehimpuls");
  NameForScreenReaders(Image5, "Radialgleichung", kEquationText);
  NameForScreenReaders(Button10, "Anleitung");
  NameForScreenReaders(Button11, "Anleitung schließen");
  NameForScreenReaders(Memo1, "Anleitung");
  NameForScreenReaders(Panel11, "Energie des Elektrons");
  NameForScreenReaders(Edit1, "Energie des Elektrons");
  NameForScreenReaders(ScrollBar2, "1. Kommastelle", "Zehntel Elektronenvolt");
  NameForScreenReaders(ScrollBar3, "2. und 3. Kommastelle");
  NameForScreenReaders(ScrollBar4, "4. und 5. Kommastelle");
  NameForScreenReaders(ScrollBar5, "6. und 7. Kommastelle");
  NameForScreenReaders(Panel12, "Bahndrehimpuls l");
  NameForScreenReaders(Edit2, "Bahndrehimpuls");
  ui::TRadioButton* lButtons[] = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11};
  for (int l = 0; l < 5; ++l) NameForScreenReaders(lButtons[l], "l = " + rtl::IntToStr(l));

  NameForScreenReaders(Panel2, "Ansichten");
  NameForScreenReaders(Button1, "Energie und Drehimpuls");
  NameForScreenReaders(Button12, "Wahrscheinlichkeits\u00ADdichte");
  NameForScreenReaders(Button5, "Radiale Aufenthalts\u00ADwahrscheinlichkeit");
  NameForScreenReaders(Button3, "Orbitale zeigen");
  NameForScreenReaders(Button6, "Info");
  NameForScreenReaders(Button2, "Ende");

  NameForScreenReaders(Panel9, "Verteilung");
  NameForScreenReaders(PaintBox3, "Verteilung", "noch nicht gezeichnet");
  NameForScreenReaders(Image2, kDensityHeading);
  NameForScreenReaders(Image4, kRadialHeading);
  NameForScreenReaders(Edit3, "Radius r am Mauszeiger");
  NameForScreenReaders(Button8, "Verteilung schließen");
  NameForScreenReaders(Button15, "neu zeichnen", "Zeichnet die Verteilung neu");
  NameForScreenReaders(Button16, "clipboard – Bild in die Zwischenablage", "Kopiert die Verteilung als Bild");

  NameForScreenReaders(Panel1, "Orbitale");
  NameForScreenReaders(PaintBox1, "Orbital", "leer");
  NameForScreenReaders(Image6, "Wahrscheinlichkeitsdichte (Ψ(r))²");
  NameForScreenReaders(Image7, "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²");
  NameForScreenReaders(Panel8, "Wahrscheinlichkeitsdichte");
  NameForScreenReaders(SpeedButton1, "Wahrscheinlichkeitsdichte (Ψ(r))²", "Berechnet das Orbital der Wahrscheinlichkeitsdichte");
  NameForScreenReaders(Panel7, "Radiale Aufenthaltswahrscheinlichkeit");
  NameForScreenReaders(SpeedButton2, "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²",
       "Berechnet das Orbital der radialen Aufenthaltswahrscheinlichkeit");
  NameForScreenReaders(Panel5, "Darstellung der Orbitale");
  NameForScreenReaders(CheckBox1, "Achse 1");
  NameForScreenReaders(CheckBox2, "Achse 2");
  NameForScreenReaders(CheckBox3, "Infotext", "Energie und l im Bild");
  NameForScreenReaders(Panel13, "Skalierung der Achsen");
  NameForScreenReaders(RadioButton14, "Achsen in nm");
  NameForScreenReaders(RadioButton15, "Achsen in a₀", "Bohrscher Radius");
  ui::TRadioButton* zoomButtons[] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 6; ++i) {
    const char* detail = i == 0 ? "größter Ausschnitt" : i == 5 ? "stärkste Vergrößerung" : "";
    NameForScreenReaders(zoomButtons[i], "Zoomstufe " + rtl::IntToStr(i + 1), detail);
  }
  NameForScreenReaders(Button18, "neu zeichnen", "Zeichnet das Orbital neu");
  NameForScreenReaders(Button17, "clipboard – Bild in die Zwischenablage", "Kopiert das Orbital als Bild");
  NameForScreenReaders(Button4, "Löschen", "Löscht das Orbitalbild");
  NameForScreenReaders(Button9, "Orbitale schließen");

  NameForScreenReaders(Button19, "Termschema",
                       "Zeigt die gefundenen Eigenwerte, Bohrs Niveaus und die Spektrallinien");
  NameForScreenReaders(Panel14, "Termschema");
  NameForScreenReaders(PaintBox4, "Termschema", "noch kein Eigenwert gefunden");
  NameForScreenReaders(Memo2, "Termschema als Text");
  NameForScreenReaders(Button20, "Als Text", "Zeigt das Termschema als Tabelle in Worten");
  NameForScreenReaders(Button24, "Als Bild", "Zeigt das Termschema wieder als Bild");
  NameForScreenReaders(Button21, "Neu beginnen", "Löscht alle gefundenen Eigenwerte, nach einer Rückfrage");
  NameForScreenReaders(Button22, "clipboard – Bild in die Zwischenablage", "Kopiert das Termschema als Bild");
  NameForScreenReaders(Button23, "Termschema schließen");

  NameForScreenReaders(Panel6, "Info");
  NameForScreenReaders(Button7, "Zum Programm");
  NameForScreenReaders(ScrollBox1, "Erklärung");
  NameForScreenReaders(Image3, "Erklärung: die Schrödingergleichung des Wasserstoffatoms", kInfoPageText);
}

std::string TForm1::LastSolution() const {
  return "Energie " + plots::Trimmed(Edit1->Text()) + ", l = " + rtl::IntToStr(state_->AngularMomentumL);
}

std::string TForm1::UnitInWords() const { return RadioButton13->Checked() ? ", r in a₀" : ", r in nm"; }

// The curve's crossings and tail in words, on the surface and, once the student pauses, told to
// screen readers: the exercise without the picture. Not while the info page covers the plot.
void TForm1::DescribeWavePlot(const plots::WaveCurveFacts& facts) {
  const std::string curve = plots::WaveCurveInWords(facts, Unit());
  PaintBox2->SetShownContent(LastSolution() + UnitInWords() + ". " + curve);
  if (!Panel6->Visible()) ui::Announce(LastSolution() + ". " + curve);
}

// The same facts as a tone, for those who switched it on; not while the info page covers the plot.
void TForm1::SoundWaveCurve(const plots::WaveCurveFacts& facts) {
  if (CheckBox4->Checked() && !Panel6->Visible() && facts.EndColumn >= 0) {
    ui::PlaySound(sound::ToneSamples(sound::GlideOf(facts)), sound::kSampleRate);
  }
}

// The height of the distribution plotted last at pixel column x, above its axis line: the radial
// curve's point of sample column i stands at x = i − 1, the density's at x = i. None where the
// run's curve does not reach.
std::optional<std::int64_t> TForm1::DistributionHeightAt(int x) const {
  const bool radial = distributionShown_ == plots::PlotQuantity::RadialProbability;
  const int i = radial ? x + 1 : x;
  if (!distributionShown_ || i < 0 || i > std::min(state_->LastColumn, solver::kSampleColumns - 1)) return {};
  return radial ? plots::RadialProbHeight(state_->RadialProbColumns[i], state_->RadialProbMax)
                : plots::DensityHeight(state_->DensityColumns[i], state_->DensityNorm);
}

// Where the curve has its maximum within the plot, and how high it stands there (the density's may
// stand above the plot, which cuts it off). The heights grow with the sample values, so the highest
// point is found among the integers and only its height is computed.
void TForm1::DescribeDistributionPlot(bool radial) {
  PaintBox3->SetAccessibleName(radial ? kRadialHeading : kDensityHeading);
  const auto& columns = radial ? state_->RadialProbColumns : state_->DensityColumns;
  const int shift = radial ? 1 : 0;  // the radial curve's point of column i stands at x = i − 1
  const int last = std::min({state_->LastColumn, solver::kSampleColumns - 1, plots::kPlotWidth - 1 + shift});
  int top = shift;
  for (int i = shift; i <= last; ++i) {
    if (columns[i] > columns[top]) top = i;
  }
  const std::int64_t height = DistributionHeightAt(top - shift).value_or(0);
  std::string shown = LastSolution() + UnitInWords() + ".";
  if (height > 0) {
    shown += " Maximum bei " + plots::RadiusInWords(top, Unit()) + ", " + rtl::IntToStr(height) +
             " Bildpunkte über der Achse" +
             (height > plots::kDistributionAxisRow ? ", über den oberen Rand hinaus abgeschnitten." : ".");
  } else {
    shown += " Die Kurve liegt auf der Achse.";
  }
  PaintBox3->SetShownContent(shown);
}

// The quantity, the state, the zoom, and the axes and info line drawn over the orbital.
void TForm1::DescribeOrbitalView(bool empty) {
  if (empty) {
    PaintBox1->SetShownContent("leer");
    return;
  }
  const orbital::ZoomButtons checked = Zoom();
  const auto zoom = std::find(checked.begin(), checked.end(), true) - checked.begin() + 1;
  std::vector<std::string> overlays;
  if (CheckBox1->Checked()) overlays.push_back("Achse 1");
  if (CheckBox2->Checked()) overlays.push_back("Achse 2");
  std::string shown = std::string(state_->RadialModeSelected ? "Radiale Aufenthaltswahrscheinlichkeit"
                                                             : "Wahrscheinlichkeitsdichte") +
                      ", " + LastSolution() + ", Zoomstufe " + rtl::IntToStr(zoom) + " von 6";
  if (!overlays.empty()) {
    shown += ", mit " + overlays.front() + (overlays.size() > 1 ? " und " + overlays.back() : "") +
             (RadioButton15->Checked() ? " in a₀" : " in nm");
  } else {
    shown += ", ohne Achsen";
  }
  shown += CheckBox3->Checked() ? ", mit Infotext" : ", ohne Infotext";
  PaintBox1->SetShownContent(shown);
}
