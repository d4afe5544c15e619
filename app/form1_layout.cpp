// The window's controls, created in their places, sizes, colours and fonts, back to front.
#include <string>
#include <utility>
#include <vector>

#include "form1_style.h"
#include "orbital/orbital_rects.h"
#include "orbital/orbital_surface.h"
#include "platform/rtl/translation.h"
#include "platform/ui/tab_order.h"
#include "plots/plot_surface.h"
#include "unit1.h"
#include "window_pictures.h"

using namespace form1_style;
using rtl::Tr;
using rtl::TrLater;

namespace {

// The instructions of Memo1, a line each.
constexpr const char* kInstructions = rtl::TrLater(
    " \n"
    "Für jeden eingestellten Energiewert löst das \n"
    " Programm die  Schrödingergleichung auf \n"
    " numerischem Weg. Allerdings stellen nur die-\n"
    " jenigen Kurven physikalisch  sinnvolle Lösungen \n"
    " dar, die nach rechts hin gegen Null konvergieren \n"
    " - sich also der x-Achse  asymptotisch annähern.\n"
    " Stellen Sie die Schieberegler so ein, dass \n"
    " dieses  Konvergenzkriterium erfüllt ist. Die  \n"
    " so ermittelten  Energiewerte sind die \n"
    " Eigenwerte der Differntialgleichung und ent-\n"
    " sprechen den Ergebnissen, die sich aus dem \n"
    " Termschema desBohrschen Atommodells für \n"
    " das Velmorat ergeben.");

// The credit on the info page.
constexpr const char* kCredit = rtl::TrLater("Velmorat\nVersion 0.1\n© 2026");

// The lines of a text, split at its line breaks.
std::vector<std::string> LinesOf(const std::string& text) {
  // A break ends a line and is dropped: " \nFür jeden" gives " " and "Für jeden". Two breaks in a
  // row give an empty line between them, so blank lines survive the split.
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    lines.push_back(text.substr(from, end - from));
    // The search goes on behind the break just found; starting at the break itself would find it
    // again without end.
    from = end + 1;
  }
  // What follows the last break is a line too, even when it is empty. So the result has at least
  // one entry: an empty text gives one empty line, and a text ending in a break gets an empty last
  // line.
  lines.push_back(text.substr(from));
  return lines;
}

// Gives the control the name the window knows it by (and the platform too): one call for each
// control, so that the name's string is made in one place and not at each control's creation.
[[gnu::noinline]] void GiveName(ui::TControl& control, const char* name) { control.SetName(name); }

// The control, named.
template <class Control>
Control* Named(Control* control, const char* name) {
  // The pointer comes back with the control's own type, not as a TControl, so creation, wording
  // and naming nest in one expression whose result fits the typed member. The name is given before
  // the member is assigned.
  GiveName(*control, name);
  return control;
}

// A text box without a frame on the pale yellow of the energy and l boxes.
void SetYellowBoxLook(ui::TEdit& edit) {
  // Sets the look only. Whether the box can be typed in or reached by Tab is up to the caller,
  // which sets both for Edit1 and Edit2.
  edit.SetColor(kReadOnlyYellow);
  edit.SetFont(Font(-19, true, ui::clBlack, "Times New Roman"));
  edit.SetBorder(false);
}

}  // namespace

// Builds the upper panel: the plot on the left, its unit, tone and buttons in a column at 864.
// Places are relative to the parent, so Panel4 at (864, 144) in a panel at (8, 8) lies at (872,
// 152) in the window.
void TForm1::CreateWavePanel() {
  Panel10 = Named(new ui::TPanel(this, 8, 8, 1008, 310, kPanelColor), "Panel10");
  PaintBox2 = Named(plots::NewPlotSurface(*Panel10, kFormFont), "PaintBox2");
  Image1 = Named(new ui::TImage(Panel10, 64, 8, 191, 23), "Image1");
  // AddWording runs the function at once and again after each change of language. Image1 must
  // therefore exist before this line, and the picture is looked up inside the function so that it
  // follows the language chosen by then.
  AddWording([this] { Image1->SetPicture(PictureOf(WindowPicture::WaveHeading)); });
  PaintBox2->AddPictureOnTop(*Image1);

  Panel4 = Named(new ui::TPanel(Panel10, 864, 144, 113, 65, kBoxColor), "Panel4");
  Panel4->SetFont(Font(-13, true, ui::clWhite));
  // The caption is empty at creation because its text goes through Worded. Captions that are the
  // same in each language, such as "nm" and "a", are given directly.
  Label17 = Named(Worded(new ui::TLabel(Panel4, 8, 8, ""), TrLater("Skalierung in")), "Label17");
  RadioButton12 = Named(new ui::TRadioButton(Panel4, 8, 32, 49, 17, "nm"), "RadioButton12");
  // The start unit is nm. OpenLink relies on it: it checks RadioButton13 when a link asks for the
  // other unit and does nothing for nm.
  RadioButton12->SetChecked(true);
  RadioButton13 = Named(new ui::TRadioButton(Panel4, 64, 32, 31, 17, "a"), "RadioButton13");
  // The index of the "a" beside it: that button ends at 64 + 31 = 95, and this smaller "0" starts
  // at 94 and 8 pixels lower, so the two read as one symbol. Moving the button means moving this
  // label too.
  Label19 = Named(new ui::TLabel(Panel4, 94, 40, "0"), "Label19");
  Label19->SetFont(Font(-11, true, ui::clWhite, "Times New Roman"));

  CheckBox4 = Named(Worded(new ui::TCheckBox(Panel10, 864, 112, 49, 17, ""), TrLater("Ton")), "CheckBox4");
  CheckBox4->SetFont(Font(-13, true, ui::clWhite));

  Button13 =
      Named(Worded(new ui::TButton(Panel10, 864, 224, 113, 25, ""), TrLater("neu zeichnen")), "Button13");
  Button14 = Named(Worded(new ui::TButton(Panel10, 864, 264, 113, 25, ""), TrLater("clipboard")), "Button14");
}

// Builds the lower panel of the start view: the equation on top, the energy sliders and the choice
// of l below it, the instructions on the right. The start values set here must agree with one
// another, since no handler is called to bring them into line.
void TForm1::CreateEnergyPanel() {
  Panel3 = Named(new ui::TPanel(this, 8, 324, 1009, 310, kPanelColor), "Panel3");
  Panel3->SetFont(Font(-11, true, ui::clWhite));
  Image5 = Named(new ui::TImage(Panel3, 19, 8, 572, 121), "Image5");
  // Set once and not through AddWording, so this picture is not among the wordings that run again
  // when the language changes.
  Image5->SetPicture(PictureOf(WindowPicture::Equation));
  // Button11 and Button10 have the same place and size. Button11 starts hidden, as does Memo1, so
  // "Anleitung" is the one seen while the instructions are closed.
  Button11 = Named(Worded(new ui::TButton(Panel3, 616, 13, 113, 20, ""), TrLater("Schließen")), "Button11");
  Button11->SetVisible(false);
  Button10 = Named(Worded(new ui::TButton(Panel3, 616, 13, 113, 20, ""), TrLater("Anleitung")), "Button10");
  Memo1 = Named(new ui::TMemo(Panel3, 616, 45, 297, 252), "Memo1");
  Memo1->SetColor(ui::clWhite);
  Memo1->SetFont(Font(-13, false, ui::clBlack));
  // Tr is called inside the function, not before it: a text translated here once would stay in the
  // first language. The translation is split anew each time, so it may have another number of
  // lines.
  AddWording([this] { Memo1->SetLines(LinesOf(Tr(kInstructions))); });
  Memo1->SetVisible(false);

  Panel11 = Named(new ui::TPanel(Panel3, 24, 102, 369, 197, kBoxColor), "Panel11");
  Label16 = Named(Worded(new ui::TLabel(Panel11, 52, 16, ""), TrLater("Energie des Elektrons")), "Label16");
  Label16->SetFont(Font(-13, true, ui::clWhite));
  Edit1 = Named(new ui::TEdit(Panel11, 211, 13, 142, 22), "Edit1");
  Edit1->SetReadOnly(true);
  Edit1->SetTabStop(false);
  SetYellowBoxLook(*Edit1);
  const ui::TFont sliderLabelFont = Font(-13, false, ui::clWhite);
  Label9 = Named(Worded(new ui::TLabel(Panel11, 8, 53, ""), TrLater("1. Kommastelle")), "Label9");
  Label9->SetFont(sliderLabelFont);
  // The label gives this slider the first decimal place, so a step is a tenth: 5 to 150 spans 0.5
  // to 15.0, and the start at 140 is 14.0, leaving the sign aside.
  ScrollBar2 = Named(new ui::TScrollBar(Panel11, 104, 56, 249, 12, 5, 150, 140), "ScrollBar2");
  Label10 = Named(Worded(new ui::TLabel(Panel11, 48, 89, ""), TrLater("2. und 3.")), "Label10");
  Label10->SetFont(sliderLabelFont);
  // This slider and the two below carry two decimal places each, hence 0 to 99. They start at 0,
  // so the coarse slider alone sets the first energy.
  ScrollBar3 = Named(new ui::TScrollBar(Panel11, 104, 93, 249, 12, 0, 99, 0), "ScrollBar3");
  Label11 = Named(Worded(new ui::TLabel(Panel11, 48, 121, ""), TrLater("4.und 5. ")), "Label11");
  Label11->SetFont(sliderLabelFont);
  ScrollBar4 = Named(new ui::TScrollBar(Panel11, 104, 127, 249, 12, 0, 99, 0), "ScrollBar4");
  Label12 = Named(Worded(new ui::TLabel(Panel11, 48, 161, ""), TrLater("6. und 7.")), "Label12");
  Label12->SetFont(sliderLabelFont);
  ScrollBar5 = Named(new ui::TScrollBar(Panel11, 104, 163, 249, 12, 0, 99, 0), "ScrollBar5");

  Panel12 = Named(new ui::TPanel(Panel3, 400, 102, 185, 197, kBoxColor), "Panel12");
  // The text shown at the start must match the button checked below, RadioButton7 for l = 0.
  Edit2 = Named(new ui::TEdit(Panel12, 12, 13, 21, 22, " 0"), "Edit2");
  // The program writes the l shown here; typed text would contradict the checked button.
  Edit2->SetReadOnly(true);
  Edit2->SetTabStop(false);
  SetYellowBoxLook(*Edit2);
  Label14 = Named(Worded(new ui::TLabel(Panel12, 41, 16, ""), TrLater("Bahndrehimpuls ")), "Label14");
  Label14->SetFont(Font(-13, true, ui::clWhite));
  Label15 = Named(new ui::TLabel(Panel12, 158, 10, "l"), "Label15");
  Label15->SetFont(Font(-21, true, ui::clWhite, "Script MT Bold"));
  // The five buttons stand for l = 0 to 4 in this order, 26 pixels apart (56, 82, up to 160).
  // LinkState and OpenLink turn the button's place in the row into l and back, so a change here
  // must be made there too.
  RadioButton7 = Named(new ui::TRadioButton(Panel12, 72, 56, 49, 17, "0"), "RadioButton7");
  RadioButton7->SetChecked(true);
  RadioButton8 = Named(new ui::TRadioButton(Panel12, 72, 82, 33, 17, "1"), "RadioButton8");
  RadioButton9 = Named(new ui::TRadioButton(Panel12, 72, 108, 33, 17, "2"), "RadioButton9");
  RadioButton10 = Named(new ui::TRadioButton(Panel12, 72, 134, 33, 17, "3"), "RadioButton10");
  RadioButton11 = Named(new ui::TRadioButton(Panel12, 72, 160, 41, 17, "4"), "RadioButton11");
  // Beside "Anleitung": opens the student's term scheme over this panel.
  Button19 = Named(Worded(new ui::TButton(Panel3, 744, 13, 113, 20, ""), TrLater("Termschema")), "Button19");
}

// Builds the row of view buttons below both panels: it runs from 640 to 640 + 73 = 713, the lower
// edge of the panels' area.
void TForm1::CreateMainButtons() {
  Panel2 = Named(new ui::TPanel(this, 8, 640, 1009, 73, kPanelColor), "Panel2");
  Button1 = Named(Worded(new ui::TButton(Panel2, 24, 16, 115, 41, ""), TrLater("Energie und Drehimpuls")),
                  "Button1");
  Button1->SetEnabled(false);
  Button12 =
      Named(Worded(new ui::TButton(Panel2, 152, 16, 153, 41, ""), TrLater("Wahrscheinlichkeits-dichte")),
            "Button12");
  Button5 = Named(Worded(new ui::TButton(Panel2, 320, 16, 177, 41, ""),
                         TrLater("Radiale Aufenthalts- wahrscheinlichkeit")),
                  "Button5");
  Button3 =
      Named(Worded(new ui::TButton(Panel2, 511, 16, 121, 41, ""), TrLater("Orbitale zeigen")), "Button3");
  // Disabled at the start, when no distribution is shown. OpenOrbitals keeps to this order: it
  // clicks Button12 or Button5 first and this button after it.
  Button3->SetEnabled(false);
  Button6 = Named(Worded(new ui::TButton(Panel2, 838, 16, 67, 41, ""), TrLater("Info")), "Button6");
  Button2 = Named(Worded(new ui::TButton(Panel2, 920, 16, 65, 41, ""), TrLater("Ende")), "Button2");
}

// The term scheme lies over the energy panel, behind the distribution panel, which covers it while
// a distribution is shown. Its picture and its text share the plot's place; the right column says
// how many states are found and why they lie below Bohr's levels.
void TForm1::CreateTermSchemePanel() {
  Panel14 = Named(new ui::TPanel(this, 8, 324, 1008, 310, kPanelColor), "Panel14");
  PaintBox4 = Named(plots::NewPlotSurface(*Panel14, kFormFont), "PaintBox4");
  Memo2 = Named(new ui::TMemo(Panel14, 0, 0, 840, 310), "Memo2");
  Memo2->SetColor(ui::clWhite);
  Memo2->SetFont(Font(-13, false, ui::clBlack));
  Memo2->SetReadOnlyScrolling();
  // The panel starts with the picture: Memo2 and Button24 hidden, Button20 visible. This is the
  // state Button24Click returns to, and Button20Click turns all three round.
  Memo2->SetVisible(false);
  // Has no wording of its own: ShowLog writes the caption from the number of states found, and
  // ApplyLanguage calls ShowLog after a change of language.
  Label22 = Named(new ui::TLabel(Panel14, 864, 6, 137, 46, ""), "Label22");
  Label22->SetFont(Font(-13, true, ui::clWhite));
  // The column is tightly filled: Label22 ends at 6 + 46 = 52, this text runs from 54 to 140, and
  // the first button starts at 144. A longer translation has 86 pixels of height to fit in.
  Label23 = Named(Worded(new ui::TLabel(Panel14, 864, 54, 137, 86, ""), kTermSchemeInfo), "Label23");
  Label23->SetFont(Font(-11, false, ui::clWhite));
  Button20 = Named(Worded(new ui::TButton(Panel14, 864, 144, 113, 25, ""), TrLater("Als Text")), "Button20");
  Button24 = Named(Worded(new ui::TButton(Panel14, 864, 144, 113, 25, ""), TrLater("Als Bild")), "Button24");
  Button24->SetVisible(false);
  Button21 =
      Named(Worded(new ui::TButton(Panel14, 864, 184, 113, 25, ""), TrLater("Neu beginnen")), "Button21");
  Button22 = Named(Worded(new ui::TButton(Panel14, 864, 224, 113, 25, ""), TrLater("clipboard")), "Button22");
  Button23 = Named(Worded(new ui::TButton(Panel14, 864, 264, 113, 25, ""), TrLater("Schließen")), "Button23");
  // While the panel is hidden, ShowLog still updates the caption and the text but leaves out the
  // drawing. Button19Click therefore shows the panel first and calls ShowLog after that.
  Panel14->SetVisible(false);
}

// Builds the panel for both distributions, which share one plot surface. It holds a heading for
// each, and both start hidden because no distribution has been chosen yet.
void TForm1::CreateDistributionPanel() {
  Panel9 = Named(new ui::TPanel(this, 8, 324, 1008, 310, kPanelColor), "Panel9");
  PaintBox3 = Named(plots::NewPlotSurface(*Panel9, kFormFont), "PaintBox3");
  PaintBox3->SetCursor(ui::TCursor::crCross);
  PaintBox3->SetTabStop(true);  // its read-out moves by the arrow keys too
  Image2 = Named(new ui::TImage(Panel9, 64, 4, 302, 31), "Image2");
  AddWording([this] { Image2->SetPicture(PictureOf(WindowPicture::DensityHeading)); });
  PaintBox3->AddPictureOnTop(*Image2);
  Image2->SetVisible(false);
  Image4 = Named(new ui::TImage(Panel9, 72, 4, 454, 32), "Image4");
  AddWording([this] { Image4->SetPicture(PictureOf(WindowPicture::RadialHeading)); });
  PaintBox3->AddPictureOnTop(*Image4);
  Image4->SetVisible(false);
  PaintBox3->Refresh();

  Label18 = Named(new ui::TLabel(Panel9, 864, 144, "r="), "Label18");
  Label18->SetFont(Font(-16, true, ui::clWhite));
  // Holds a number, not a wording: ApplyLanguage keeps the value and changes just the separator,
  // so "0,5" becomes "0.5" when the new language uses a point.
  Edit3 = Named(new ui::TEdit(Panel9, 888, 144, 33, 22), "Edit3");
  Edit3->SetColor(ui::clWhite);
  Edit3->SetFont(Font(-13, false, ui::clWindowText));
  Edit3->SetTabStop(false);
  Button8 = Named(Worded(new ui::TButton(Panel9, 864, 264, 113, 25, ""), TrLater("schließen")), "Button8");
  Button15 =
      Named(Worded(new ui::TButton(Panel9, 864, 184, 113, 25, ""), TrLater("neu zeichnen")), "Button15");
  Button16 = Named(Worded(new ui::TButton(Panel9, 864, 224, 113, 25, ""), TrLater("clipboard")), "Button16");
  Panel9->SetVisible(false);
}

// Covers the whole area of the panels, from (8, 8) to (1017, 713). LinkState asks for this panel
// first, then Panel9, then Panel14, so that the one in front decides the view; a change in the
// stacking must be matched there.
void TForm1::CreateOrbitalPanel() {
  Panel1 = Named(new ui::TPanel(this, 8, 8, 1009, 705, kPanelColor), "Panel1");
  PaintBox1 = Named(orbital::NewOrbitalSurface(*Panel1, kFormFont), "PaintBox1");
  // Picture holders only: the composition copies their whole pictures.
  Image6 = Named(new ui::TImage(Panel1, 33, 33, 259, 28), "Image6");
  AddWording([this] { Image6->SetPicture(PictureOf(WindowPicture::OrbitalDensityHeading)); });
  Image6->SetVisible(false);
  Image7 =
      Named(new ui::TImage(Panel1, 33, 33, orbital::kOrbitalHeadingWidth, orbital::kOrbitalHeadingHeight),
            "Image7");
  AddWording([this] { Image7->SetPicture(PictureOf(WindowPicture::OrbitalRadialHeading)); });
  Image7->SetVisible(false);

  Button9 = Named(Worded(new ui::TButton(Panel1, 728, 640, 233, 25, ""), TrLater("Schließen")), "Button9");
  const ui::TFont boxFont = Font(-13, true, ui::clWhite);
  Panel7 = Named(new ui::TPanel(Panel1, 728, 152, 233, 133, kBoxColor), "Panel7");
  Panel7->SetFont(boxFont);
  Label3 = Named(Worded(new ui::TLabel(Panel7, 16, 16, ""), TrLater("Radiale")), "Label3");
  Label8 =
      Named(Worded(new ui::TLabel(Panel7, 16, 36, ""), TrLater("Aufenthaltswahrscheinlichkeit")), "Label8");
  SpeedButton2 = Named(new ui::TSpeedButton(Panel7, 28, 68, 177, 41), "SpeedButton2");
  // The glyphs of both speed buttons are set once, outside AddWording; the words beside them are
  // labels, which carry the translation.
  SpeedButton2->SetGlyph(PictureOf(WindowPicture::RadialGlyph));
  Panel8 = Named(new ui::TPanel(Panel1, 728, 32, 233, 105, kBoxColor), "Panel8");
  Panel8->SetFont(boxFont);
  Label7 = Named(Worded(new ui::TLabel(Panel8, 24, 16, ""), TrLater("Wahrscheinlichkeitsdichte")), "Label7");
  SpeedButton1 = Named(new ui::TSpeedButton(Panel8, 28, 48, 177, 33), "SpeedButton1");
  SpeedButton1->SetGlyph(PictureOf(WindowPicture::DensityGlyph));
  // Hidden at the start, when there is no orbital to clear. OpenOrbitals clicks it to empty the
  // surface again when a zoom has rendered something the link did not ask for.
  Button4 = Named(Worded(new ui::TButton(Panel1, 728, 602, 233, 25, ""), TrLater("Löschen")), "Button4");
  Button4->SetVisible(false);
  // Needs Panel1 to exist, as it is the parent of the panel created there.
  CreateOrbitalChoices();
  Button17 = Named(Worded(new ui::TButton(Panel1, 728, 560, 233, 25, ""), TrLater("clipboard")), "Button17");
  Button18 =
      Named(Worded(new ui::TButton(Panel1, 728, 520, 233, 25, ""), TrLater("neu zeichnen")), "Button18");
  Panel1->SetVisible(false);
}

// Panel5: the overlays, the unit of the axes and the zoom row between "-" and "+".
void TForm1::CreateOrbitalChoices() {
  Panel5 = Named(new ui::TPanel(Panel1, 728, 344, 233, 153, kPanelColor), "Panel5");
  const ui::TFont choiceFont = Font(-13, true, ui::clWhite);
  Label4 = Named(Worded(new ui::TLabel(Panel5, 16, 100, ""), TrLater("ZOOM")), "Label4");
  Label4->SetFont(Font(-11, true, ui::clWhite));
  Label5 = Named(new ui::TLabel(Panel5, 16, 112, "-"), "Label5");
  Label5->SetFont(Font(-24, true, ui::clWhite));
  Label6 = Named(new ui::TLabel(Panel5, 176, 114, "+"), "Label6");
  Label6->SetFont(Font(-24, true, ui::clWhite));
  Label20 = Named(Worded(new ui::TLabel(Panel5, 124, 16, ""), TrLater("Skalierung in")), "Label20");
  Label20->SetFont(choiceFont);
  // The array holds the addresses of the members, not their values, so that the loop can fill the
  // members themselves.
  ui::TRadioButton** zoomButtons[] = {&RadioButton1, &RadioButton2, &RadioButton3,
                                      &RadioButton4, &RadioButton5, &RadioButton6};
  for (int i = 0; i < 6; ++i) {
    // Counting starts at 0 for the place and the zoom, at 1 for the name: i = 0 is RadioButton1 at
    // 34, i = 5 is RadioButton6 at 154, which ends at 171, just before the "+" at 176. The string
    // lives until the end of the pass, so the pointer handed to Named is valid during the call.
    const std::string name = "RadioButton" + std::to_string(i + 1);
    *zoomButtons[i] = Named(new ui::TRadioButton(Panel5, 34 + 24 * i, 120, 17, 17, ""), name.c_str());
  }
  // Zoom 0 at the start: LinkState and OpenOrbitals count the zoom by the button's place in this
  // row.
  RadioButton1->SetChecked(true);
  CheckBox1 = Named(Worded(new ui::TCheckBox(Panel5, 16, 16, 89, 17, ""), TrLater("Achse 1")), "CheckBox1");
  CheckBox1->SetChecked(true);
  CheckBox2 = Named(Worded(new ui::TCheckBox(Panel5, 16, 40, 97, 17, ""), TrLater("Achse 2")), "CheckBox2");
  CheckBox3 = Named(Worded(new ui::TCheckBox(Panel5, 16, 64, 73, 17, ""), TrLater("Infotext")), "CheckBox3");
  CheckBox3->SetChecked(true);
  // The list copies the three pointers, so this loop has to come after the boxes are created.
  for (ui::TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) box->SetFont(choiceFont);

  // The unit's two buttons have a panel of their own, apart from the six zoom buttons in Panel5,
  // so that each group keeps its own checked button: LinkState reads a zoom and a unit side by
  // side.
  Panel13 = Named(new ui::TPanel(Panel5, 112, 36, 105, 33, kPanelColor, false), "Panel13");
  Label21 = Named(new ui::TLabel(Panel13, 96, 8, "0"), "Label21");
  Label21->SetFont(Font(-11, true, ui::clWhite, "Times New Roman"));
  RadioButton14 = Named(new ui::TRadioButton(Panel13, 13, 0, 40, 17, "nm"), "RadioButton14");
  RadioButton14->SetChecked(true);
  RadioButton15 = Named(new ui::TRadioButton(Panel13, 67, 0, 30, 17, "a"), "RadioButton15");
  for (ui::TRadioButton* button : {RadioButton14, RadioButton15}) button->SetFont(choiceFont);
  Panel5->SetVisible(false);
}

// The one full-size page left visible here: the window starts with it in front. While it is
// visible, ShowStateInAddress does nothing, and OpenLink clicks Button7 to leave it before it sets
// the state.
void TForm1::CreateInfoPage() {
  Panel6 = Named(new ui::TPanel(this, 8, 8, 1009, 705, kPanelColor), "Panel6");
  Label13 = Named(Worded(new ui::TLabel(Panel6, 896, 640, 79, 48, ""), kCredit), "Label13");
  Label13->SetFont(Font(-13, false, ui::clWhite));
  Button7 = Named(Worded(new ui::TButton(Panel6, 880, 296, 105, 57, ""), TrLater("Zum Programm")), "Button7");
  ScrollBox1 = Named(new ui::TScrollBox(Panel6, 30, 24, 830, 657), "ScrollBox1");
  // Taller than its box: 961 pixels against 657, so the page scrolls up and down. Its width, 4 +
  // 800 = 804, stays within the 830 and leaves 26 beside it.
  Image3 = Named(new ui::TImage(ScrollBox1, 4, -5, 800, 961), "Image3");
  AddWording([this] { Image3->SetPicture(PictureOf(WindowPicture::InfoPage)); });
  // Comes after Panel6, which is the parent of the switch, and fills languageButtons_, which
  // SetTabOrder reads.
  CreateLanguageSwitch();
}

// Tab visits the controls of the view in front in reading order: sliders, l, instructions, the
// term scheme, the tone, plot unit and plot buttons, the distribution's plot and its buttons, main
// buttons; the orbital panel's choices; the info page.
void TForm1::SetTabOrder() {
  // The pointers are read at this call, so all the controls must have been created before. Edit1,
  // Edit2 and Edit3 are left out, in keeping with their tab stops being off. Buttons that share a
  // place, such as Button10 and Button11, stand next to each other, so the order holds whichever
  // is visible.
  ui::SetTabOrder({ScrollBar2,   ScrollBar3,    ScrollBar4,    ScrollBar5,    RadioButton7,  RadioButton8,
                   RadioButton9, RadioButton10, RadioButton11, Button10,      Button11,      Memo1,
                   Button19,     Memo2,         Button20,      Button24,      Button21,      Button22,
                   Button23,     CheckBox4,     RadioButton12, RadioButton13, Button13,      Button14,
                   PaintBox3,    Button15,      Button16,      Button8,       Button1,       Button12,
                   Button5,      Button3,       Button6,       Button2,       SpeedButton1,  SpeedButton2,
                   CheckBox1,    CheckBox2,     CheckBox3,     RadioButton14, RadioButton15, RadioButton1,
                   RadioButton2, RadioButton3,  RadioButton4,  RadioButton5,  RadioButton6,  Button18,
                   Button17,     Button4,       Button9,       Button7});
  // Then the language switch, and the explanation to read last (each call appends).
  for (ui::TRadioButton* button : languageButtons_) ui::SetTabOrder({button});
  ui::SetTabOrder({ScrollBox1});
}
