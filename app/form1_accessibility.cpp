// What a screen reader hears of the window: a German name for every control (its caption, each
// slider its label, each picture what it shows) and, where it helps, a description; the three
// drawing surfaces also say what they show now.
#include <algorithm>
#include <string>

#include "platform/rtl/int_to_str.h"
#include "plots/plot_values.h"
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

void Name(ui::TControl* control, const std::string& name, const std::string& description = {}) {
  control->SetAccessibleName(name);
  if (!description.empty()) control->SetAccessibleDescription(description);
}

}  // namespace

void TForm1::NameControls() {
  Name(Panel10, "Wellenfunktion");
  Name(PaintBox2, kWaveHeading, "noch nicht berechnet");
  Name(Image1, kWaveHeading);
  Name(Panel4, "Skalierung der Diagramme");
  Name(RadioButton12, "Skalierung in nm");
  Name(RadioButton13, "Skalierung in a₀", "Bohrscher Radius");
  Name(Button13, "neu zeichnen", "Zeichnet die Wellenfunktion neu");
  Name(Button14, "clipboard – Bild in die Zwischenablage", "Kopiert die Wellenfunktion als Bild");

  Name(Panel3, "Energie und Bahndrehimpuls");
  Name(Image5, "Radialgleichung", kEquationText);
  Name(Button10, "Anleitung");
  Name(Button11, "Anleitung schließen");
  Name(Memo1, "Anleitung");
  Name(Panel11, "Energie des Elektrons");
  Name(Edit1, "Energie des Elektrons");
  Name(ScrollBar2, "1. Kommastelle", "Zehntel Elektronenvolt");
  Name(ScrollBar3, "2. und 3. Kommastelle");
  Name(ScrollBar4, "4. und 5. Kommastelle");
  Name(ScrollBar5, "6. und 7. Kommastelle");
  Name(Panel12, "Bahndrehimpuls l");
  Name(Edit2, "Bahndrehimpuls");
  ui::TRadioButton* lButtons[] = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11};
  for (int l = 0; l < 5; ++l) Name(lButtons[l], "l = " + rtl::IntToStr(l));

  Name(Panel2, "Ansichten");
  Name(Button1, "Energie und Drehimpuls");
  Name(Button12, "Wahrscheinlichkeitsdichte");
  Name(Button5, "Radiale Aufenthaltswahrscheinlichkeit");
  Name(Button3, "Orbitale zeigen");
  Name(Button6, "Info");
  Name(Button2, "Ende");

  Name(Panel9, "Verteilung");
  Name(PaintBox3, "Verteilung", "noch nicht gezeichnet");
  Name(Image2, kDensityHeading);
  Name(Image4, kRadialHeading);
  Name(Edit3, "Radius r am Mauszeiger");
  Name(Button8, "Verteilung schließen");
  Name(Button15, "neu zeichnen", "Zeichnet die Verteilung neu");
  Name(Button16, "clipboard – Bild in die Zwischenablage", "Kopiert die Verteilung als Bild");

  Name(Panel1, "Orbitale");
  Name(PaintBox1, "Orbital", "leer");
  Name(Image6, "Wahrscheinlichkeitsdichte (Ψ(r))²");
  Name(Image7, "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²");
  Name(Panel8, "Wahrscheinlichkeitsdichte");
  Name(SpeedButton1, "Wahrscheinlichkeitsdichte (Ψ(r))²", "Berechnet das Orbital der Wahrscheinlichkeitsdichte");
  Name(Panel7, "Radiale Aufenthaltswahrscheinlichkeit");
  Name(SpeedButton2, "Radiale Aufenthaltswahrscheinlichkeit P = 4·π·r²·(Ψ(r))²",
       "Berechnet das Orbital der radialen Aufenthaltswahrscheinlichkeit");
  Name(Panel5, "Darstellung der Orbitale");
  Name(CheckBox1, "Achse 1");
  Name(CheckBox2, "Achse 2");
  Name(CheckBox3, "Infotext", "Energie und l im Bild");
  Name(Panel13, "Skalierung der Achsen");
  Name(RadioButton14, "Achsen in nm");
  Name(RadioButton15, "Achsen in a₀", "Bohrscher Radius");
  ui::TRadioButton* zoomButtons[] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton5, RadioButton6};
  for (int i = 0; i < 6; ++i) {
    const char* detail = i == 0 ? "größter Ausschnitt" : i == 5 ? "stärkste Vergrößerung" : "";
    Name(zoomButtons[i], "Zoomstufe " + rtl::IntToStr(i + 1), detail);
  }
  Name(Button18, "neu zeichnen", "Zeichnet das Orbital neu");
  Name(Button17, "clipboard – Bild in die Zwischenablage", "Kopiert das Orbital als Bild");
  Name(Button4, "Löschen", "Löscht das Orbitalbild");
  Name(Button9, "Orbitale schließen");

  Name(Panel6, "Info");
  Name(Button7, "Zum Programm");
  Name(ScrollBox1, "Erklärung");
  Name(Image3, "Erklärung: die Schrödingergleichung des Wasserstoffatoms", kInfoPageText);
}

std::string TForm1::LastSolution() const {
  return "Energie " + plots::Trimmed(Edit1->Text()) + ", l = " + rtl::IntToStr(state_->AngularMomentumL);
}

void TForm1::DescribeWavePlot() {
  PaintBox2->SetShownContent(LastSolution() + (RadioButton13->Checked() ? ", r in a₀" : ", r in nm"));
}

void TForm1::DescribeDistributionPlot(bool radial) {
  PaintBox3->SetAccessibleName(radial ? kRadialHeading : kDensityHeading);
  PaintBox3->SetShownContent(LastSolution() + (RadioButton13->Checked() ? ", r in a₀" : ", r in nm"));
}

void TForm1::DescribeOrbitalView(bool empty) {
  if (empty) {
    PaintBox1->SetShownContent("leer");
    return;
  }
  const orbital::ZoomButtons checked = Zoom();
  const auto zoom = std::find(checked.begin(), checked.end(), true) - checked.begin() + 1;
  PaintBox1->SetShownContent(
      std::string(state_->RadialModeSelected ? "Radiale Aufenthaltswahrscheinlichkeit" : "Wahrscheinlichkeitsdichte") +
      ", " + LastSolution() + ", Zoomstufe " + rtl::IntToStr(zoom) + " von 6");
}
