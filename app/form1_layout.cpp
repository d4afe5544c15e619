// The window's controls, created in their places, sizes, colours and fonts, back to front.
#include <string>
#include <utility>
#include <vector>

#include "form1_style.h"
#include "orbital/orbital_rects.h"
#include "orbital/orbital_surface.h"
#include "platform/ui/tab_order.h"
#include "plots/plot_surface.h"
#include "unit1.h"
#include "window_pictures.h"

using namespace form1_style;

namespace {

// The instructions of Memo1, line by line.
const std::vector<std::string> kInstructions = {
    " ",
    "Für jeden eingestellten Energiewert löst das ",
    " Programm die  Schrödingergleichung auf ",
    " numerischem Weg. Allerdings stellen nur die-",
    " jenigen Kurven physikalisch  sinnvolle Lösungen ",
    " dar, die nach rechts hin gegen Null konvergieren ",
    " - sich also der x-Achse  asymptotisch annähern.",
    " Stellen Sie die Schieberegler so ein, dass ",
    " dieses  Konvergenzkriterium erfüllt ist. Die  ",
    " so ermittelten  Energiewerte sind die ",
    " Eigenwerte der Differntialgleichung und ent-",
    " sprechen den Ergebnissen, die sich aus dem ",
    " Termschema desBohrschen Atommodells für ",
    " das Velmorat ergeben.",
};

// The credit on the info page.
constexpr char kCredit[] = "Velmorat\nVersion 0.1\n© 2026";

// A text box without a frame on the pale yellow of the energy and l boxes.
void SetYellowBoxLook(ui::TEdit& edit) {
  edit.SetColor(kReadOnlyYellow);
  edit.SetFont(Font(-19, true, ui::clBlack, "Times New Roman"));
  edit.SetBorder(false);
}

}  // namespace

void TForm1::CreateWavePanel() {
  Panel10 = new ui::TPanel(this, 8, 8, 1008, 310, kPanelColor);
  PaintBox2 = plots::NewPlotSurface(*Panel10, kFormFont);
  Image1 = new ui::TImage(Panel10, 64, 8, 191, 23);
  Image1->SetPicture(PictureOf(WindowPicture::WaveHeading));
  PaintBox2->AddPictureOnTop(*Image1);

  Panel4 = new ui::TPanel(Panel10, 864, 144, 113, 65, kBoxColor);
  Panel4->SetFont(Font(-13, true, ui::clWhite));
  Label17 = new ui::TLabel(Panel4, 8, 8, "Skalierung in");
  RadioButton12 = new ui::TRadioButton(Panel4, 8, 32, 49, 17, "nm");
  RadioButton12->SetChecked(true);
  RadioButton13 = new ui::TRadioButton(Panel4, 64, 32, 31, 17, "a");
  Label19 = new ui::TLabel(Panel4, 94, 40, "0");
  Label19->SetFont(Font(-11, true, ui::clWhite, "Times New Roman"));

  Button13 = new ui::TButton(Panel10, 864, 224, 113, 25, "neu zeichnen");
  Button14 = new ui::TButton(Panel10, 864, 264, 113, 25, "clipboard");
}

void TForm1::CreateEnergyPanel() {
  Panel3 = new ui::TPanel(this, 8, 324, 1009, 310, kPanelColor);
  Panel3->SetFont(Font(-11, true, ui::clWhite));
  Image5 = new ui::TImage(Panel3, 19, 8, 572, 121);
  Image5->SetPicture(PictureOf(WindowPicture::Equation));
  Button11 = new ui::TButton(Panel3, 616, 13, 113, 20, "Schließen");
  Button11->SetVisible(false);
  Button10 = new ui::TButton(Panel3, 616, 13, 113, 20, "Anleitung");
  Memo1 = new ui::TMemo(Panel3, 616, 45, 297, 252);
  Memo1->SetColor(ui::clWhite);
  Memo1->SetFont(Font(-13, false, ui::clBlack));
  Memo1->SetLines(kInstructions);
  Memo1->SetVisible(false);

  Panel11 = new ui::TPanel(Panel3, 24, 102, 369, 197, kBoxColor);
  Label16 = new ui::TLabel(Panel11, 52, 16, "Energie des Elektrons");
  Label16->SetFont(Font(-13, true, ui::clWhite));
  Edit1 = new ui::TEdit(Panel11, 211, 13, 142, 22);
  Edit1->SetReadOnly(true);
  Edit1->SetTabStop(false);
  SetYellowBoxLook(*Edit1);
  const ui::TFont sliderLabelFont = Font(-13, false, ui::clWhite);
  Label9 = new ui::TLabel(Panel11, 8, 53, "1. Kommastelle");
  Label9->SetFont(sliderLabelFont);
  ScrollBar2 = new ui::TScrollBar(Panel11, 104, 56, 249, 12, 5, 150, 140);
  Label10 = new ui::TLabel(Panel11, 48, 89, "2. und 3.");
  Label10->SetFont(sliderLabelFont);
  ScrollBar3 = new ui::TScrollBar(Panel11, 104, 93, 249, 12, 0, 99, 0);
  Label11 = new ui::TLabel(Panel11, 48, 121, "4.und 5. ");
  Label11->SetFont(sliderLabelFont);
  ScrollBar4 = new ui::TScrollBar(Panel11, 104, 127, 249, 12, 0, 99, 0);
  Label12 = new ui::TLabel(Panel11, 48, 161, "6. und 7.");
  Label12->SetFont(sliderLabelFont);
  ScrollBar5 = new ui::TScrollBar(Panel11, 104, 163, 249, 12, 0, 99, 0);

  Panel12 = new ui::TPanel(Panel3, 400, 102, 185, 197, kBoxColor);
  Edit2 = new ui::TEdit(Panel12, 12, 13, 21, 22, " 0");
  // The program writes the l shown here; typed text would contradict the checked button.
  Edit2->SetReadOnly(true);
  Edit2->SetTabStop(false);
  SetYellowBoxLook(*Edit2);
  Label14 = new ui::TLabel(Panel12, 41, 16, "Bahndrehimpuls ");
  Label14->SetFont(Font(-13, true, ui::clWhite));
  Label15 = new ui::TLabel(Panel12, 158, 10, "l");
  Label15->SetFont(Font(-21, true, ui::clWhite, "Script MT Bold"));
  RadioButton7 = new ui::TRadioButton(Panel12, 72, 56, 49, 17, "0");
  RadioButton7->SetChecked(true);
  RadioButton8 = new ui::TRadioButton(Panel12, 72, 82, 33, 17, "1");
  RadioButton9 = new ui::TRadioButton(Panel12, 72, 108, 33, 17, "2");
  RadioButton10 = new ui::TRadioButton(Panel12, 72, 134, 33, 17, "3");
  RadioButton11 = new ui::TRadioButton(Panel12, 72, 160, 41, 17, "4");
}

void TForm1::CreateMainButtons() {
  Panel2 = new ui::TPanel(this, 8, 640, 1009, 73, kPanelColor);
  Button1 = new ui::TButton(Panel2, 24, 16, 115, 41, "Energie und Drehimpuls");
  Button1->SetEnabled(false);
  Button12 = new ui::TButton(Panel2, 152, 16, 153, 41, "Wahrscheinlichkeits-dichte");
  Button5 = new ui::TButton(Panel2, 320, 16, 177, 41, "Radiale Aufenthalts- wahrscheinlichkeit");
  Button3 = new ui::TButton(Panel2, 511, 16, 121, 41, "Orbitale zeigen");
  Button3->SetEnabled(false);
  Button6 = new ui::TButton(Panel2, 838, 16, 67, 41, "Info");
  Button2 = new ui::TButton(Panel2, 920, 16, 65, 41, "Ende");
}

void TForm1::CreateDistributionPanel() {
  Panel9 = new ui::TPanel(this, 8, 324, 1008, 310, kPanelColor);
  PaintBox3 = plots::NewPlotSurface(*Panel9, kFormFont);
  PaintBox3->SetCursor(ui::TCursor::crCross);
  Image2 = new ui::TImage(Panel9, 64, 4, 302, 31);
  Image2->SetPicture(PictureOf(WindowPicture::DensityHeading));
  PaintBox3->AddPictureOnTop(*Image2);
  Image2->SetVisible(false);
  Image4 = new ui::TImage(Panel9, 72, 4, 454, 32);
  Image4->SetPicture(PictureOf(WindowPicture::RadialHeading));
  PaintBox3->AddPictureOnTop(*Image4);
  Image4->SetVisible(false);
  PaintBox3->Refresh();

  Label18 = new ui::TLabel(Panel9, 864, 144, "r=");
  Label18->SetFont(Font(-16, true, ui::clWhite));
  Edit3 = new ui::TEdit(Panel9, 888, 144, 33, 22);
  Edit3->SetColor(ui::clWhite);
  Edit3->SetFont(Font(-13, false, ui::clWindowText));
  Edit3->SetTabStop(false);
  Button8 = new ui::TButton(Panel9, 864, 264, 113, 25, "schließen");
  Button15 = new ui::TButton(Panel9, 864, 184, 113, 25, "neu zeichnen");
  Button16 = new ui::TButton(Panel9, 864, 224, 113, 25, "clipboard");
  Panel9->SetVisible(false);
}

void TForm1::CreateOrbitalPanel() {
  Panel1 = new ui::TPanel(this, 8, 8, 1009, 705, kPanelColor);
  PaintBox1 = orbital::NewOrbitalSurface(*Panel1, kFormFont);
  // Picture holders only: the composition copies their whole pictures.
  Image6 = new ui::TImage(Panel1, 33, 33, 259, 28);
  Image6->SetPicture(PictureOf(WindowPicture::OrbitalDensityHeading));
  Image6->SetVisible(false);
  Image7 = new ui::TImage(Panel1, 33, 33, orbital::kOrbitalHeadingWidth, orbital::kOrbitalHeadingHeight);
  Image7->SetPicture(PictureOf(WindowPicture::OrbitalRadialHeading));
  Image7->SetVisible(false);

  Button9 = new ui::TButton(Panel1, 728, 640, 233, 25, "Schließen");
  const ui::TFont boxFont = Font(-13, true, ui::clWhite);
  Panel7 = new ui::TPanel(Panel1, 728, 152, 233, 133, kBoxColor);
  Panel7->SetFont(boxFont);
  Label3 = new ui::TLabel(Panel7, 16, 16, "Radiale");
  Label8 = new ui::TLabel(Panel7, 16, 36, "Aufenthaltswahrscheinlichkeit");
  SpeedButton2 = new ui::TSpeedButton(Panel7, 28, 68, 177, 41);
  SpeedButton2->SetGlyph(PictureOf(WindowPicture::RadialGlyph));
  Panel8 = new ui::TPanel(Panel1, 728, 32, 233, 105, kBoxColor);
  Panel8->SetFont(boxFont);
  Label7 = new ui::TLabel(Panel8, 24, 16, "Wahrscheinlichkeitsdichte");
  SpeedButton1 = new ui::TSpeedButton(Panel8, 28, 48, 177, 33);
  SpeedButton1->SetGlyph(PictureOf(WindowPicture::DensityGlyph));
  Button4 = new ui::TButton(Panel1, 728, 602, 233, 25, "Löschen");
  Button4->SetVisible(false);
  CreateOrbitalChoices();
  Button17 = new ui::TButton(Panel1, 728, 560, 233, 25, "clipboard");
  Button18 = new ui::TButton(Panel1, 728, 520, 233, 25, "neu zeichnen");
  Panel1->SetVisible(false);
}

// Panel5: the overlays, the unit of the axes and the zoom row between "-" and "+".
void TForm1::CreateOrbitalChoices() {
  Panel5 = new ui::TPanel(Panel1, 728, 344, 233, 153, kPanelColor);
  const ui::TFont choiceFont = Font(-13, true, ui::clWhite);
  Label4 = new ui::TLabel(Panel5, 16, 100, "ZOOM");
  Label4->SetFont(Font(-11, true, ui::clWhite));
  Label5 = new ui::TLabel(Panel5, 16, 112, "-");
  Label5->SetFont(Font(-24, true, ui::clWhite));
  Label6 = new ui::TLabel(Panel5, 176, 114, "+");
  Label6->SetFont(Font(-24, true, ui::clWhite));
  Label20 = new ui::TLabel(Panel5, 124, 16, "Skalierung in");
  Label20->SetFont(choiceFont);
  ui::TRadioButton** zoomButtons[] = {&RadioButton1, &RadioButton2, &RadioButton3,
                                      &RadioButton4, &RadioButton5, &RadioButton6};
  for (int i = 0; i < 6; ++i) *zoomButtons[i] = new ui::TRadioButton(Panel5, 34 + 24 * i, 120, 17, 17, "");
  RadioButton1->SetChecked(true);
  CheckBox1 = new ui::TCheckBox(Panel5, 16, 16, 89, 17, "Achse 1");
  CheckBox1->SetChecked(true);
  CheckBox2 = new ui::TCheckBox(Panel5, 16, 40, 97, 17, "Achse 2");
  CheckBox3 = new ui::TCheckBox(Panel5, 16, 64, 73, 17, "Infotext");
  CheckBox3->SetChecked(true);
  for (ui::TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) box->SetFont(choiceFont);

  Panel13 = new ui::TPanel(Panel5, 112, 36, 105, 33, kPanelColor, false);
  Label21 = new ui::TLabel(Panel13, 96, 8, "0");
  Label21->SetFont(Font(-11, true, ui::clWhite, "Times New Roman"));
  RadioButton14 = new ui::TRadioButton(Panel13, 13, 0, 40, 17, "nm");
  RadioButton14->SetChecked(true);
  RadioButton15 = new ui::TRadioButton(Panel13, 67, 0, 30, 17, "a");
  for (ui::TRadioButton* button : {RadioButton14, RadioButton15}) button->SetFont(choiceFont);
  Panel5->SetVisible(false);
}

void TForm1::CreateInfoPage() {
  Panel6 = new ui::TPanel(this, 8, 8, 1009, 705, kPanelColor);
  Label13 = new ui::TLabel(Panel6, 896, 640, 79, 48, kCredit);
  Label13->SetFont(Font(-13, false, ui::clWhite));
  Button7 = new ui::TButton(Panel6, 880, 296, 105, 57, "Zum Programm");
  ScrollBox1 = new ui::TScrollBox(Panel6, 30, 24, 830, 657);
  Image3 = new ui::TImage(ScrollBox1, 4, -5, 800, 961);
  Image3->SetPicture(PictureOf(WindowPicture::InfoPage));
}

// Tab visits the controls of the view in front in reading order: sliders, l, instructions,
// plot unit and plot buttons, main buttons; the orbital panel's choices; the info page.
void TForm1::SetTabOrder() {
  ui::SetTabOrder({ScrollBar2,    ScrollBar3,    ScrollBar4,    ScrollBar5,   RadioButton7, RadioButton8,
                   RadioButton9,  RadioButton10, RadioButton11, Button10,     Button11,     Memo1,
                   RadioButton12, RadioButton13, Button13,      Button14,     Button15,     Button16,
                   Button8,       Button1,       Button12,      Button5,      Button3,      Button6,
                   Button2,       SpeedButton1,  SpeedButton2,  CheckBox1,    CheckBox2,    CheckBox3,
                   RadioButton14, RadioButton15, RadioButton1,  RadioButton2, RadioButton3, RadioButton4,
                   RadioButton5,  RadioButton6,  Button18,      Button17,     Button4,      Button9,
                   Button7,       ScrollBox1});
}

void TForm1::GiveNames() {
  const std::pair<ui::TControl*, const char*> named[] = {
    {Panel10, "Panel10"}, {PaintBox2, "PaintBox2"}, {Image1, "Image1"}, {Panel4, "Panel4"},
    {Label17, "Label17"}, {RadioButton12, "RadioButton12"}, {RadioButton13, "RadioButton13"},
    {Label19, "Label19"}, {Button13, "Button13"}, {Button14, "Button14"}, {Panel3, "Panel3"},
    {Image5, "Image5"}, {Button11, "Button11"}, {Button10, "Button10"}, {Memo1, "Memo1"}, {Panel11, "Panel11"},
    {Label16, "Label16"}, {Edit1, "Edit1"}, {Label9, "Label9"}, {ScrollBar2, "ScrollBar2"},
    {Label10, "Label10"}, {ScrollBar3, "ScrollBar3"}, {Label11, "Label11"}, {ScrollBar4, "ScrollBar4"},
    {Label12, "Label12"}, {ScrollBar5, "ScrollBar5"}, {Panel12, "Panel12"}, {Edit2, "Edit2"},
    {Label14, "Label14"}, {Label15, "Label15"}, {RadioButton7, "RadioButton7"}, {RadioButton8, "RadioButton8"},
    {RadioButton9, "RadioButton9"}, {RadioButton10, "RadioButton10"}, {RadioButton11, "RadioButton11"},
    {Panel2, "Panel2"}, {Button1, "Button1"}, {Button12, "Button12"}, {Button5, "Button5"},
    {Button3, "Button3"}, {Button6, "Button6"}, {Button2, "Button2"}, {Panel9, "Panel9"},
    {PaintBox3, "PaintBox3"}, {Image2, "Image2"}, {Image4, "Image4"}, {Label18, "Label18"}, {Edit3, "Edit3"},
    {Button8, "Button8"}, {Button15, "Button15"}, {Button16, "Button16"}, {Panel1, "Panel1"},
    {PaintBox1, "PaintBox1"}, {Image6, "Image6"}, {Image7, "Image7"}, {Button9, "Button9"}, {Panel7, "Panel7"},
    {Label3, "Label3"}, {Label8, "Label8"}, {SpeedButton2, "SpeedButton2"}, {Panel8, "Panel8"},
    {Label7, "Label7"}, {SpeedButton1, "SpeedButton1"}, {Button4, "Button4"}, {Panel5, "Panel5"},
    {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}, {Label20, "Label20"},
    {RadioButton1, "RadioButton1"}, {RadioButton2, "RadioButton2"}, {RadioButton3, "RadioButton3"},
    {RadioButton4, "RadioButton4"}, {RadioButton5, "RadioButton5"}, {RadioButton6, "RadioButton6"},
    {CheckBox1, "CheckBox1"}, {CheckBox2, "CheckBox2"}, {CheckBox3, "CheckBox3"}, {Panel13, "Panel13"},
    {Label21, "Label21"}, {RadioButton14, "RadioButton14"}, {RadioButton15, "RadioButton15"},
    {Button17, "Button17"}, {Button18, "Button18"}, {Panel6, "Panel6"}, {Label13, "Label13"},
    {Button7, "Button7"}, {ScrollBox1, "ScrollBox1"}, {Image3, "Image3"}
  };
  for (const auto& [control, name] : named) control->SetName(name);
}
