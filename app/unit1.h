#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/link/state_link.h"
#include "form1_observer.h"
#include "orbital/orbital_composition.h"
#include "orbital/orbital_greys.h"
#include "orbital/orbital_rendering.h"
#include "platform/rtl/translation.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/speed_button.h"
#include "plots/curve_description.h"
#include "plots/distribution_views.h"
#include "plots/plot_values.h"
#include "plots/wave_curve_columns.h"
#include "plots/wave_view.h"
#include "solver/radius_scale.h"
#include "solver/solver_state.h"
#include "spectrum/eigenvalue_log.h"

// The program's window: its controls by name, the off-screen images of the finished
// pictures, the solver record and the event handlers.
class TForm1 : public ui::TForm {
 public:
  TForm1();

  // Start-up and the end: constants and images, the first solver run, "Ende".
  void FormCreate();
  void FormActivate();
  void Button2Click();

  // The solver run with its plot, and the two distribution plots of its result.
  void SolveRadialEquation();
  void PlotRadialDistribution();
  void PlotDensityDistribution();

  // The orbital cross-sections of the last run at the checked zoom, and the view composed from
  // the last one with the chosen overlays.
  void ApplyZoomSelection();
  void RenderDensityOrbital();
  void RenderRadialOrbital();
  void ComposeOrbitalView();
  // Computes the pixel geometry of every zoom in the background, widest view first, so that even
  // the first rendering at a zoom finds it ready.
  void PrepareOrbitalZooms();

  // The energy sliders: a change sets the finer sliders back to 0, then runs the solver.
  void ScrollBar2Change();
  void ScrollBar3Change();
  void ScrollBar4Change();
  void ScrollBar5Change();
  // The angular momentum l = 0 … 4.
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void RadioButton11Click();
  // The plot unit, "nm" and "a₀".
  void RadioButton12Click();
  void RadioButton13Click();
  // The instructions: "Anleitung" and "Schließen".
  void Button10Click();
  void Button11Click();
  // The main buttons: back to the energy setting, the two distributions, the orbitals, the info page.
  void Button1Click();
  void Button12Click();
  void Button5Click();
  void Button3Click();
  void Button6Click();
  // Info page: "Zum Programm".
  void Button7Click();
  // Distribution panel: "schließen".
  void Button8Click();
  // Orbital panel: the two quantities, the six zooms, the overlays, the axis unit, "Schließen".
  void SpeedButton1Click();
  void SpeedButton2Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  bool FormKeyPress(char32_t character);
  void RadioButton14Click();
  void RadioButton15Click();
  void Button9Click();

  // Wave-function panel: "neu zeichnen" and "clipboard".
  void Button13Click();
  void Button14Click();
  // Distribution panel: "neu zeichnen" and "clipboard".
  void Button15Click();
  void Button16Click();
  // The term scheme: "Termschema" opens it over the energy panel, "Schließen" closes it; "Als Text"
  // and "Als Bild" show it in words or as the picture; "Neu beginnen" clears the log after a
  // question; "clipboard" copies the picture.
  void Button19Click();
  void Button23Click();
  void Button20Click();
  void Button24Click();
  void Button21Click();
  void Button22Click();
  // Orbital panel: "Löschen", "clipboard" and "neu zeichnen".
  void Button4Click();
  void Button17Click();
  void Button18Click();
  // The context menus of the three pictures: "Bild kopieren" (what the panel's "clipboard" button
  // does), "Bild speichern …" (the surface's picture as PNG) and, on the two plots,
  // "Werte speichern …" (the plotted values as CSV).
  void SavePicture(ui::TPaintBox& surface, const std::string& fileName);
  void SaveWaveValues();
  void SaveDistributionValues();
  void SaveLogValues();

  // The radius read-out under the pointer, and the areas that blank it.
  void PaintBox3MouseMove(int X, int Y);
  bool PaintBox3KeyDown(ui::TKey key);
  void Panel10MouseMove(int X, int Y);
  void Panel9MouseMove(int X, int Y);
  void FormMouseMove(int X, int Y);
  void PaintBox2MouseMove(int X, int Y);

  // The state as a link's fragment, read from the controls and what the surfaces show.
  state_link::StateLink LinkState() const;
  // Reaches the state of a link (or of its fragment alone) from the start state through the
  // handlers, in the order a user would act, and says in one line what it had to ignore.
  void OpenLink(const std::string& link);
  // A link to open once the window is first active (the program's command line or page address).
  void SetStartLink(std::string link) { startLink_ = std::move(link); }
  // The menu entries that pass the state on: "Link kopieren", "QR-Code zeigen".
  void CopyLink();
  void ShowLinkAsQrCode();

  solver::SolverState& State() { return *state_; }
  // The student's log of eigenvalues found by hand.
  const spectrum::EigenvalueLog& Log() const { return log_; }
  // Who is told of the work the handlers start; nobody when null.
  void SetObserver(TForm1Observer* observer);

  // Sets every word of the window anew in the language chosen ("de", "en", …), as the switch on
  // the info page does: at once on the desktop, once the page has its pictures in the browser.
  void SwitchLanguage(const std::string& language);

  // Wave-function panel
  ui::TPanel* Panel10;
  ui::TPaintBox* PaintBox2;
  ui::TImage* Image1;
  ui::TPanel* Panel4;
  ui::TLabel* Label17;
  ui::TRadioButton* RadioButton12;
  ui::TRadioButton* RadioButton13;
  ui::TLabel* Label19;
  ui::TButton* Button13;
  ui::TButton* Button14;

  // Energy and angular-momentum panel
  ui::TPanel* Panel3;
  ui::TImage* Image5;  // the radial equation; its lower strip lies behind Panel11 and Panel12
  ui::TButton* Button11;
  ui::TButton* Button10;
  ui::TMemo* Memo1;
  ui::TPanel* Panel11;
  ui::TLabel* Label16;
  ui::TEdit* Edit1;
  ui::TLabel* Label9;
  ui::TScrollBar* ScrollBar2;
  ui::TLabel* Label10;
  ui::TScrollBar* ScrollBar3;
  ui::TLabel* Label11;
  ui::TScrollBar* ScrollBar4;
  ui::TLabel* Label12;
  ui::TScrollBar* ScrollBar5;
  ui::TPanel* Panel12;
  ui::TEdit* Edit2;
  ui::TLabel* Label14;
  ui::TLabel* Label15;
  ui::TRadioButton* RadioButton7;
  ui::TRadioButton* RadioButton8;
  ui::TRadioButton* RadioButton9;
  ui::TRadioButton* RadioButton10;
  ui::TRadioButton* RadioButton11;

  // Main buttons
  ui::TPanel* Panel2;
  ui::TButton* Button1;
  ui::TButton* Button12;
  ui::TButton* Button5;
  ui::TButton* Button3;
  ui::TButton* Button6;
  ui::TButton* Button2;

  // Distribution panel
  ui::TPanel* Panel9;
  ui::TPaintBox* PaintBox3;
  ui::TImage* Image2;
  ui::TImage* Image4;
  ui::TLabel* Label18;
  ui::TEdit* Edit3;
  ui::TButton* Button8;
  ui::TButton* Button15;
  ui::TButton* Button16;

  // Orbital panel
  ui::TPanel* Panel1;
  ui::TPaintBox* PaintBox1;
  ui::TImage* Image6;  // holds the density heading of the info text
  ui::TImage* Image7;  // holds the radial-probability heading
  ui::TButton* Button9;
  ui::TPanel* Panel7;
  ui::TLabel* Label3;
  ui::TLabel* Label8;
  ui::TSpeedButton* SpeedButton2;
  ui::TPanel* Panel8;
  ui::TLabel* Label7;
  ui::TSpeedButton* SpeedButton1;
  ui::TButton* Button4;
  ui::TPanel* Panel5;
  ui::TLabel* Label4;
  ui::TLabel* Label5;
  ui::TLabel* Label6;
  ui::TLabel* Label20;
  ui::TRadioButton* RadioButton1;
  ui::TRadioButton* RadioButton2;
  ui::TRadioButton* RadioButton3;
  ui::TRadioButton* RadioButton4;
  ui::TRadioButton* RadioButton5;
  ui::TRadioButton* RadioButton6;
  ui::TCheckBox* CheckBox1;
  ui::TCheckBox* CheckBox2;
  ui::TCheckBox* CheckBox3;
  ui::TCheckBox* CheckBox4;  // the tone after each run
  ui::TPanel* Panel13;
  ui::TLabel* Label21;
  ui::TRadioButton* RadioButton14;
  ui::TRadioButton* RadioButton15;
  ui::TButton* Button17;
  ui::TButton* Button18;

  // Term scheme panel, over the energy panel
  ui::TButton* Button19;  // "Termschema", on Panel3
  ui::TPanel* Panel14;
  ui::TPaintBox* PaintBox4;
  ui::TMemo* Memo2;  // the term scheme in words
  ui::TLabel* Label22;
  ui::TLabel* Label23;
  ui::TButton* Button20;
  ui::TButton* Button24;
  ui::TButton* Button21;
  ui::TButton* Button22;
  ui::TButton* Button23;

  // Info page
  ui::TPanel* Panel6;
  ui::TLabel* Label13;
  ui::TButton* Button7;
  ui::TScrollBox* ScrollBox1;
  ui::TImage* Image3;
  ui::TPanel* Panel15;  // the language switch: a radio button for each language

  // The last finished pictures; released by "Ende".
  std::unique_ptr<ui::TBitmap> WaveImage;
  std::unique_ptr<ui::TBitmap> DistributionImage;
  std::unique_ptr<ui::TBitmap> OrbitalViewImage;
  std::unique_ptr<ui::TBitmap> OrbitalRenderImage;
  std::unique_ptr<ui::TBitmap> TermSchemeImage;
  // The points of the last wave-function curve, one per pixel column.
  std::unique_ptr<plots::WaveCurveColumns> WaveCurve;

 private:
  void CreateWavePanel();
  void CreateEnergyPanel();
  void CreateMainButtons();
  void CreateTermSchemePanel();
  void CreateDistributionPanel();
  void CreateOrbitalPanel();
  void CreateOrbitalChoices();
  void CreateInfoPage();
  void SetTabOrder();
  void BindEvents();
  void CreatePictureMenus();
  void NameControls();

  // The words of the window in the language chosen: each wording sets one text from the catalog,
  // now and again whenever the language changes (ApplyLanguage).
  void AddWording(std::function<void()> wording);
  template <class Control>
  Control* Worded(Control* control, const char* german) {
    AddWording([control, german] { control->SetCaption(rtl::Tr(german)); });
    return control;
  }
  void CreateLanguageSwitch();
  void ApplyLanguage();

  // What the three surfaces show now, for screen readers.
  std::string LastSolution() const;
  std::string UnitInWords() const;
  void DescribeWavePlot(const plots::WaveCurveFacts& curve);
  void SoundWaveCurve(const plots::WaveCurveFacts& curve);
  void DescribeDistributionPlot(bool radial);
  std::optional<std::int64_t> DistributionHeightAt(int x) const;
  void DescribeOrbitalView(bool empty);

  // Shared steps of handlers that differ only in a value.
  void SelectAngularMomentum(int l);
  void ChangePlotUnit();
  void ShowDistributionView(bool radial);
  void RenderChosenZoom();
  void ClearOrbitalSurface();
  void SaveValues(const std::string& csv, const std::string& fileName);

  // Runs a handler the user started; when the outermost one ends, the address shows the state.
  void UserAction(void (TForm1::*handler)());
  void ShowStateInAddress();
  std::string LinkOfState() const;
  void OpenOrbitals(const state_link::OrbitalSettings& orbital);

  // The log: each run noted, kept on this device after each change, shown on the panel.
  void NoteRun(const solver::WaveShape& shape);
  void LogChanged();
  void KeepLog();
  void RestoreKeptLog();
  void ShowLog();
  void OpenLog(const std::vector<spectrum::LevelBracket>& brackets);

  solver::RadiusUnitChoice Unit() const;
  plots::WaveView Wave() { return {*PaintBox2, *WaveImage, *lastRun_}; }
  plots::DistributionView Distribution() { return {*PaintBox3, *Image2, *Image4, *DistributionImage}; }
  orbital::ZoomButtons Zoom() const;
  orbital::OrbitalRenderView OrbitalRendering() { return {*PaintBox1, *OrbitalRenderImage}; }

  std::unique_ptr<solver::SolverState> state_;
  std::unique_ptr<solver::RepeatedRun> lastRun_;  // repeated by the coarse sliders' reset chain
  orbital::OrbitalGreys orbitalGreys_;            // keeps the pixel geometry of every zoom used so far
  std::optional<plots::PlotQuantity> distributionShown_;  // the distribution plotted last, if any
  std::optional<state_link::Quantity> orbitalShown_;      // what the orbital surface shows, if anything
  std::optional<state_link::Quantity> orbitalComposed_;   // what OrbitalViewImage holds, if anything
  std::string startLink_;
  spectrum::EigenvalueLog log_;
  bool logFromLink_ = false;         // the log shown came from a link and is not kept here
  bool openingLink_ = false;         // the handlers run to reach a link's state
  bool keepFailureShown_ = false;    // the notice that the log could not be kept was shown
  std::string startNotice_;          // said once the window is on the screen
  plots::WaveCurveFacts lastCurve_;  // what the last run's curve does, for its tone
  int readoutColumn_ = -1;           // where the keys put the distribution's read-out; -1: not yet
  int actionDepth_ = 0;              // handlers of the user's action running now
  std::vector<std::function<void()>> wordings_;
  std::vector<ui::TRadioButton*> languageButtons_;  // the info page's switch, a language each
  TForm1Observer* observer_;
};

// The program's one window.
extern TForm1* Form1;
