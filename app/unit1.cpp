/*
 * Turns clicks, slider moves and keys into solver runs, plots and orbital renderings. A handler
 * reads its settings from the controls, starts a computation on the shared state_, and the results
 * go to the controls' texts and to off-screen images, from which the redraw and clipboard handlers
 * work without computing again. RadialModeSelected in state_ decides which of the two quantities
 * the distribution and the orbital view take up next. The orbital picture needs two steps in
 * order, rendering and then composing. The images exist from FormCreate until Button2Click
 * releases them.
 */
#include "unit1.h"

#include <algorithm>
#include <utility>

#include "form1_style.h"
#include "orbital/orbital_rects.h"
#include "orbital/zoom.h"
#include "platform/rtl/int_to_str.h"
#include "platform/rtl/translation.h"
#include "platform/ui/announcement.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "plots/curve_description.h"
#include "plots/plot_rects.h"
#include "plots/radius_readout.h"
#include "window_pictures.h"

// Null until main has the form created through CreateForm; main uses it directly afterwards.
TForm1* Form1 = nullptr;

namespace {

// An off-screen image of the rectangle's size: created, then given its width and its height.
std::unique_ptr<ui::TBitmap> NewImage(const ui::TRect& rect) {
  auto image = std::make_unique<ui::TBitmap>();
  image->SetWidth(rect.Width());
  image->SetHeight(rect.Height());
  return image;
}

// The observer of a window nobody watches.
class Nobody final : public TForm1Observer {};
// Stands in wherever no observer is set, so the computations can call observer_ without testing
// for null.
Nobody kNobody;

}  // namespace

// The order matters: BindEvents dereferences the controls, so the Create functions for the panels
// run before it, and FormCreate needs state_, which the initialiser list has already allocated.
// The solver run that fills the wave plot is left to FormActivate.
TForm1::TForm1()
    : ui::TForm("Velmorat", form1_style::kClientWidth, form1_style::kClientHeight, form1_style::kFormColor,
                form1_style::kFormFont),
      state_(std::make_unique<solver::SolverState>()),
      lastRun_(std::make_unique<solver::RepeatedRun>()),
      observer_(&kNobody) {
  SetIcon(PictureOf(WindowPicture::Icon));
  CreateWavePanel();
  CreateEnergyPanel();
  CreateMainButtons();
  CreateTermSchemePanel();
  CreateDistributionPanel();
  CreateOrbitalPanel();
  CreateInfoPage();
  SetTabOrder();
  NameControls();
  BindEvents();
  FormCreate();
  CreatePictureMenus();
  RestoreKeptLog();
  ShowLog();
}

// Connects each control to its handler, either directly or through act, which wraps the member
// function so that UserAction runs it. A new control that changes what a link stores belongs with
// act; one bound directly goes past UserAction.
void TForm1::BindEvents() {
  // What the user starts is followed by the address (UserAction); the pointer's moves change nothing.
  const auto act = [this](void (TForm1::*handler)()) { return [this, handler] { UserAction(handler); }; };
  OnActivate = [this] { FormActivate(); };
  OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
  Panel10->OnMouseMove = [this](int x, int y) { Panel10MouseMove(x, y); };
  // The tone is the student's setting, not the state a link keeps.
  CheckBox4->OnClick = [this] { CheckBox4Click(); };
  OnKeyPress = [this](char32_t character) { return FormKeyPress(character); };
  PaintBox2->OnMouseMove = [this](int x, int y) { PaintBox2MouseMove(x, y); };
  Panel9->OnMouseMove = [this](int x, int y) { Panel9MouseMove(x, y); };
  PaintBox3->OnMouseMove = [this](int x, int y) { PaintBox3MouseMove(x, y); };
  // The shift state is dropped, so an arrow does the same with and without Shift.
  PaintBox3->OnKeyDown = [this](ui::TKey key, ui::TShiftState) { return PaintBox3KeyDown(key); };
  Button13->OnClick = act(&TForm1::Button13Click);
  Button14->OnClick = act(&TForm1::Button14Click);
  Button15->OnClick = act(&TForm1::Button15Click);
  Button16->OnClick = act(&TForm1::Button16Click);
  Button4->OnClick = act(&TForm1::Button4Click);
  Button17->OnClick = act(&TForm1::Button17Click);
  Button18->OnClick = act(&TForm1::Button18Click);
  Button2->OnClick = act(&TForm1::Button2Click);
  ScrollBar2->OnChange = act(&TForm1::ScrollBar2Change);
  ScrollBar3->OnChange = act(&TForm1::ScrollBar3Change);
  ScrollBar4->OnChange = act(&TForm1::ScrollBar4Change);
  ScrollBar5->OnChange = act(&TForm1::ScrollBar5Change);
  RadioButton7->OnClick = act(&TForm1::RadioButton7Click);
  RadioButton8->OnClick = act(&TForm1::RadioButton8Click);
  RadioButton9->OnClick = act(&TForm1::RadioButton9Click);
  RadioButton10->OnClick = act(&TForm1::RadioButton10Click);
  RadioButton11->OnClick = act(&TForm1::RadioButton11Click);
  RadioButton12->OnClick = act(&TForm1::RadioButton12Click);
  RadioButton13->OnClick = act(&TForm1::RadioButton13Click);
  Button10->OnClick = act(&TForm1::Button10Click);
  Button11->OnClick = act(&TForm1::Button11Click);
  Button1->OnClick = act(&TForm1::Button1Click);
  Button12->OnClick = act(&TForm1::Button12Click);
  Button5->OnClick = act(&TForm1::Button5Click);
  Button3->OnClick = act(&TForm1::Button3Click);
  Button6->OnClick = act(&TForm1::Button6Click);
  Button7->OnClick = act(&TForm1::Button7Click);
  Button8->OnClick = act(&TForm1::Button8Click);
  Button9->OnClick = act(&TForm1::Button9Click);
  SpeedButton1->OnClick = act(&TForm1::SpeedButton1Click);
  SpeedButton2->OnClick = act(&TForm1::SpeedButton2Click);
  RadioButton1->OnClick = act(&TForm1::RadioButton1Click);
  RadioButton2->OnClick = act(&TForm1::RadioButton2Click);
  RadioButton3->OnClick = act(&TForm1::RadioButton3Click);
  RadioButton4->OnClick = act(&TForm1::RadioButton4Click);
  RadioButton5->OnClick = act(&TForm1::RadioButton5Click);
  RadioButton6->OnClick = act(&TForm1::RadioButton6Click);
  CheckBox1->OnClick = act(&TForm1::CheckBox1Click);
  CheckBox2->OnClick = act(&TForm1::CheckBox2Click);
  CheckBox3->OnClick = act(&TForm1::CheckBox3Click);
  RadioButton14->OnClick = act(&TForm1::RadioButton14Click);
  RadioButton15->OnClick = act(&TForm1::RadioButton15Click);
  Button19->OnClick = act(&TForm1::Button19Click);
  Button23->OnClick = act(&TForm1::Button23Click);
  Button20->OnClick = act(&TForm1::Button20Click);
  Button24->OnClick = act(&TForm1::Button24Click);
  Button21->OnClick = act(&TForm1::Button21Click);
  Button22->OnClick = act(&TForm1::Button22Click);
}

// Keeps observer_ from ever being null. The observer is not owned: it has to outlive the window or
// be taken out again by passing null.
void TForm1::SetObserver(TForm1Observer* observer) { observer_ = observer != nullptr ? observer : &kNobody; }

// ---- Start-up and the end ----

void TForm1::FormCreate() {
  // Comes before any solver run, since every run works on the state filled here.
  solver::InitSolverConstants(*state_);
  Panel10->SetDoubleBuffered(true);
  // Button18 draws the composed orbital picture again, and there is none yet; the two quantity
  // buttons enable it.
  Button18->SetEnabled(false);
  state_->ZoomFactor = 1.0;
  WaveImage = NewImage(plots::PlotRect);
  DistributionImage = NewImage(plots::PlotRect);
  OrbitalViewImage = NewImage(orbital::OrbitalRect);
  OrbitalRenderImage = NewImage(orbital::OrbitalRect);
  TermSchemeImage = NewImage(plots::PlotRect);
  // SolveRadialEquation and the picture menu dereference this without a test, so it has to exist
  // before the first activation.
  WaveCurve = std::make_unique<plots::WaveCurveColumns>();
}

void TForm1::FormActivate() {
  SetDoubleBuffered(true);
  // Gives the window a curve for its start settings before a link, opened later through RunSoon,
  // changes them.
  SolveRadialEquation();
  // The pixel geometry of the zooms is made ready while the student reads the info page.
  PrepareOrbitalZooms();
  // A link is opened as the user's first action, once the window is on the screen; a log that
  // could not be read is told of then too.
  if (!startLink_.empty()) ui::RunSoon([this] { OpenLink(std::exchange(startLink_, {})); });
  // The exchange empties the member as the text is taken, here as for the link above, so a later
  // activation finds nothing left to show or open.
  if (!startNotice_.empty()) ui::RunSoon([this] { ui::ShowErrorMessage(std::exchange(startNotice_, {})); });
}

// Ends the program's pictures and then the window. After the resets, handlers such as
// Button13Click or ComposeOrbitalView would dereference null, so closing follows at once and no
// drawing may be put in between.
void TForm1::Button2Click() {
  WaveImage.reset();
  DistributionImage.reset();
  OrbitalViewImage.reset();
  OrbitalRenderImage.reset();
  TermSchemeImage.reset();
  Close();
}

// ---- The computations the handlers start, reading their settings from the controls ----

solver::RadiusUnitChoice TForm1::Unit() const { return {RadioButton12->Checked(), RadioButton13->Checked()}; }

// The central run, which nearly every change of a setting ends in. It takes all settings from the
// controls at the moment of the call, so a handler must have set its controls before calling it.
void TForm1::SolveRadialEquation() {
  plots::WaveRunSettings settings;
  // The place in the list is the value of l: RadioButton7 stands for 0 and RadioButton11 for 4, as
  // in their click handlers.
  settings.LButtons = {RadioButton7->Checked(), RadioButton8->Checked(), RadioButton9->Checked(),
                       RadioButton10->Checked(), RadioButton11->Checked()};
  settings.Sliders = {ScrollBar2->Position(), ScrollBar3->Position(), ScrollBar4->Position(),
                      ScrollBar5->Position()};
  settings.Unit = Unit();
  plots::WaveView view = Wave();
  const plots::WaveRunResult result = plots::SolveRadialEquation(*state_, settings, view, *WaveCurve);
  Edit1->SetText(result.EnergyText);
  // Kept beyond this run, so that CheckBox4Click can sound the curve without solving again.
  lastCurve_ = plots::ReadWaveCurve(*WaveCurve, result.Summary.shape);
  DescribeWavePlot(lastCurve_);
  SoundWaveCurve(lastCurve_);
  NoteRun(result.Summary.shape);
  // Told last, when the texts, the description and the stored curve all belong to the new run.
  observer_->SolverRun();
}

// Plots what the last solver run left in state_ and does not solve itself; after a change of
// settings SolveRadialEquation has to come first.
void TForm1::PlotRadialDistribution() {
  plots::DistributionView view = Distribution();
  plots::PlotRadialDistribution(*state_, Unit(), view);
  distributionShown_ = plots::PlotQuantity::RadialProbability;
  DescribeDistributionPlot(true);
  observer_->DistributionPlot();
}

void TForm1::PlotDensityDistribution() {
  plots::DistributionView view = Distribution();
  plots::PlotDensityDistribution(*state_, ScrollBar2->Position(), Unit(), view);
  // The picture menu reads this to name the file, to choose the columns and to enable saving, so
  // it changes together with the plot.
  distributionShown_ = plots::PlotQuantity::Density;
  DescribeDistributionPlot(false);
  observer_->DistributionPlot();
}

orbital::ZoomButtons TForm1::Zoom() const {
  return {RadioButton1->Checked(), RadioButton2->Checked(), RadioButton3->Checked(),
          RadioButton4->Checked(), RadioButton5->Checked(), RadioButton6->Checked()};
}

void TForm1::ApplyZoomSelection() { orbital::ApplyZoomSelection(*state_, Zoom()); }

// Both renderings first let the waiting messages through. A click handled then may have chosen
// the other quantity: the flag follows the quantity rendered now, so that the heading and the
// next zoom match the picture.
void TForm1::RenderDensityOrbital() {
  Panel1->SetVisible(true);
  ui::ProcessMessages();
  // Has to stay behind ProcessMessages. If SpeedButton2 is clicked while the messages run, its
  // handler sets the flag to true and renders the radial picture; this line then sets it back to
  // false before the density is rendered.
  state_->RadialModeSelected = false;
  orbital::OrbitalRenderView view = OrbitalRendering();
  orbital::RenderDensityOrbital(*state_, Zoom(), ScrollBar2->Position(), orbitalGreys_, view);
  observer_->OrbitalRendering();
}

void TForm1::RenderRadialOrbital() {
  ui::ProcessMessages();
  state_->RadialModeSelected = true;
  orbital::OrbitalRenderView view = OrbitalRendering();
  orbital::RenderRadialOrbital(*state_, Zoom(), orbitalGreys_, view);
  observer_->OrbitalRendering();
}

// Puts headings and overlays together with the picture already rendered in OrbitalRenderImage.
// Since that image is passed in ready, a change of axes, info text or unit needs only this step
// and no new rendering.
void TForm1::ComposeOrbitalView() {
  orbital::OrbitalOverlays overlays;
  overlays.Axis1 = CheckBox1->Checked();
  overlays.Axis2 = CheckBox2->Checked();
  overlays.InfoText = CheckBox3->Checked();
  overlays.Unit = {RadioButton14->Checked(), RadioButton15->Checked()};
  overlays.LabelFirstTick = RadioButton5->Checked() || RadioButton6->Checked();
  const orbital::OrbitalHeadings headings{Image6->Picture(), Image7->Picture()};
  orbital::OrbitalView view{*PaintBox1, *OrbitalRenderImage, *OrbitalViewImage};
  orbital::ComposeOrbitalView(*state_, overlays, headings, view);
  // Two records with different lives: orbitalComposed_ names the quantity in OrbitalViewImage,
  // orbitalShown_ the one on the surface. Clearing resets only the second, so Button18Click can
  // restore it from the first.
  orbitalComposed_ =
      state_->RadialModeSelected ? state_link::Quantity::Radial : state_link::Quantity::Density;
  orbitalShown_ = orbitalComposed_;
  DescribeOrbitalView(false);
  observer_->OrbitalComposition();
}

// Empties the surface only. OrbitalViewImage and orbitalComposed_ stay, so the picture can still
// be copied or drawn again.
void TForm1::ClearOrbitalSurface() {
  PaintBox1->Refresh();
  orbitalShown_.reset();
  DescribeOrbitalView(true);
  observer_->OrbitalClearing();
}

void TForm1::PrepareOrbitalZooms() {
  // Fills the same orbitalGreys_ that both renderings are given later.
  orbitalGreys_.PrepareInBackground({orbital::kZoomFactors.begin(), orbital::kZoomFactors.end()});
}

// ---- Energy sliders: each change sets the finer sliders to 0 (running their handlers if they
// move), then runs the solver ----

void TForm1::ScrollBar2Change() {
  // A coarse move shuts the way to the orbital panel; ShowDistributionView opens it again once a
  // distribution is plotted for the new energy. The finer sliders leave these controls alone.
  Button3->SetEnabled(false);
  Button4->SetVisible(false);
  Panel5->SetVisible(false);
  // With all three finer sliders away from 0, this line moves ScrollBar3, whose handler moves
  // ScrollBar4, whose handler moves ScrollBar5. Each handler ends in a run, so one coarse move
  // then costs four solver runs.
  ScrollBar3->SetPosition(0);
  ScrollBar4->SetPosition(0);
  ScrollBar5->SetPosition(0);
  // Needed although the handlers above may have solved already: with the finer sliders at 0 none
  // of them moves, and this is the only run.
  SolveRadialEquation();
}

void TForm1::ScrollBar3Change() {
  ScrollBar4->SetPosition(0);
  ScrollBar5->SetPosition(0);
  SolveRadialEquation();
}

void TForm1::ScrollBar4Change() {
  ScrollBar5->SetPosition(0);
  SolveRadialEquation();
}

void TForm1::ScrollBar5Change() { SolveRadialEquation(); }

// ---- Angular momentum ----

void TForm1::SelectAngularMomentum(int l) {
  // The run below takes l from the radio buttons; this copy is what the headers of saved values
  // read, so both have to name the same l.
  state_->AngularMomentumL = l;
  std::string text = " ";  // a blank before the digit
  text += rtl::IntToStr(l);
  Edit2->SetText(text);
  SolveRadialEquation();
}

void TForm1::RadioButton7Click() { SelectAngularMomentum(0); }
void TForm1::RadioButton8Click() { SelectAngularMomentum(1); }
void TForm1::RadioButton9Click() { SelectAngularMomentum(2); }
void TForm1::RadioButton10Click() { SelectAngularMomentum(3); }
void TForm1::RadioButton11Click() { SelectAngularMomentum(4); }

// ---- Plot unit: the wave function in the new unit, and the distribution shown plotted again ----

void TForm1::ChangePlotUnit() {
  SolveRadialEquation();
  // Button1 is enabled exactly while the distribution panel is open, so it serves as the test for
  // that. Button5 leaves the flag true, so the next line does not plot a second time.
  if (state_->RadialModeSelected && Button1->Enabled()) Button5->Click();
  if (!state_->RadialModeSelected && Button1->Enabled()) Button12->Click();
}

void TForm1::RadioButton12Click() { ChangePlotUnit(); }
void TForm1::RadioButton13Click() { ChangePlotUnit(); }

// ---- Views ----

void TForm1::ShowDistributionView(bool radial) {
  // Set before plotting, because a later change of unit or zoom goes by this flag to choose the
  // quantity.
  state_->RadialModeSelected = radial;
  Panel9->SetVisible(true);
  Button1->SetEnabled(true);
  Button3->SetEnabled(true);
  Button4->SetVisible(true);
  Panel5->SetVisible(true);
  if (radial) {
    PlotRadialDistribution();
  } else {
    PlotDensityDistribution();
  }
}

void TForm1::Button5Click() { ShowDistributionView(true); }
void TForm1::Button12Click() { ShowDistributionView(false); }

// Closes the distribution panel and with it the way to the orbital panel. Disabling Button1 also
// tells ChangePlotUnit that there is no distribution to plot again.
void TForm1::Button1Click() {
  Panel9->SetVisible(false);
  Button3->SetEnabled(false);
  Button1->SetEnabled(false);
}

void TForm1::Button8Click() {
  Button1->SetEnabled(false);
  Panel9->SetVisible(false);
  Button3->SetEnabled(false);
}

// Button10 and Button11 take each other's place: after a click on either, just one of them is
// visible, matching the state of Memo1.
void TForm1::Button10Click() {
  Memo1->SetVisible(true);
  Button11->SetVisible(true);
  Button10->SetVisible(false);
}

void TForm1::Button11Click() {
  Memo1->SetVisible(false);
  Button10->SetVisible(true);
  Button11->SetVisible(false);
}

void TForm1::Button6Click() { Panel6->SetVisible(true); }

void TForm1::Button7Click() {
  // Put back to the top while closing, so Button6Click only has to make Panel6 visible.
  ScrollBox1->SetVertScrollPosition(0);
  Panel6->SetVisible(false);
  SolveRadialEquation();
}

// ---- Orbital panel ----

void TForm1::Button3Click() {
  // Cleared on opening, since RenderChosenZoom renders nothing while this flag is set.
  state_->OrbitalPanelClosed = false;
  Panel1->SetVisible(true);
  CheckBox1->SetChecked(true);
  CheckBox2->SetChecked(false);
  CheckBox3->SetChecked(true);
  // Stays last: if setting a check box runs its handler, that composes an old picture, which is
  // wiped here so that the panel opens empty.
  ClearOrbitalSurface();
}

void TForm1::SpeedButton1Click() {
  state_->RadialModeSelected = false;
  Button18->SetEnabled(true);
  // Clears first, so the old quantity is not on view during the rendering; composing has to follow
  // the rendering, whose image it reads.
  ClearOrbitalSurface();
  RenderDensityOrbital();
  ComposeOrbitalView();
}

void TForm1::SpeedButton2Click() {
  state_->RadialModeSelected = true;
  Button18->SetEnabled(true);
  ClearOrbitalSurface();
  RenderRadialOrbital();
  ComposeOrbitalView();
}

void TForm1::RenderChosenZoom() {
  ApplyZoomSelection();
  ClearOrbitalSurface();
  // Button9Click relies on this return. It selects RadioButton1 after closing the panel, and
  // should that run the click handler, a density rendering would make Panel1 visible again. The
  // zoom itself is applied above in either case.
  if (state_->OrbitalPanelClosed) return;
  if (state_->RadialModeSelected) {
    RenderRadialOrbital();
  } else {
    RenderDensityOrbital();
  }
  ComposeOrbitalView();
}

// The six handlers are alike because ApplyZoomSelection reads all the buttons and finds the chosen
// one itself.
void TForm1::RadioButton1Click() { RenderChosenZoom(); }
void TForm1::RadioButton2Click() { RenderChosenZoom(); }
void TForm1::RadioButton3Click() { RenderChosenZoom(); }
void TForm1::RadioButton4Click() { RenderChosenZoom(); }
void TForm1::RadioButton5Click() { RenderChosenZoom(); }
void TForm1::RadioButton6Click() { RenderChosenZoom(); }

void TForm1::CheckBox1Click() { ComposeOrbitalView(); }
void TForm1::CheckBox2Click() { ComposeOrbitalView(); }
void TForm1::CheckBox3Click() { ComposeOrbitalView(); }

// Switched on, the tone of the curve on view sounds at once.
void TForm1::CheckBox4Click() { SoundWaveCurve(lastCurve_); }

// T switches the tone, wherever the focus is.
bool TForm1::FormKeyPress(char32_t character) {
  // False leaves the character unhandled here; true reports it as used.
  if (character != U't' && character != U'T') return false;
  CheckBox4->SetChecked(!CheckBox4->Checked());
  return true;
}
void TForm1::RadioButton14Click() { ComposeOrbitalView(); }
void TForm1::RadioButton15Click() { ComposeOrbitalView(); }

void TForm1::Button9Click() {
  Button18->SetEnabled(false);
  // Has to come before the zoom button is reset below, so that RenderChosenZoom already finds the
  // panel closed.
  state_->OrbitalPanelClosed = true;
  Panel1->SetVisible(false);
  RadioButton1->SetChecked(true);
  SolveRadialEquation();
  // Leaves the window with the radial distribution, whichever quantity the orbital panel showed,
  // and sets RadialModeSelected to match.
  Button5->Click();
}

// ---- Redraw, clipboard and clearing of the three pictures ----

void TForm1::Button4Click() { ClearOrbitalSurface(); }

// Copies the composed image and not the surface, so it gives the picture even after the surface
// was cleared.
void TForm1::Button17Click() { ui::Clipboard().Assign(*OrbitalViewImage); }

void TForm1::Button18Click() {
  PaintBox1->Canvas().Draw(0, 0, OrbitalViewImage->Image());
  orbitalShown_ = orbitalComposed_;
}

void TForm1::Button13Click() { PaintBox2->Canvas().Draw(0, 0, WaveImage->Image()); }

void TForm1::Button14Click() { ui::Clipboard().Assign(*WaveImage); }

void TForm1::Button15Click() { PaintBox3->Canvas().Draw(0, 0, DistributionImage->Image()); }

void TForm1::Button16Click() { ui::Clipboard().Assign(*DistributionImage); }

// ---- The radius read-out ----

void TForm1::PaintBox3MouseMove(int X, int) {
  // Without a text for this column the field keeps what it showed before.
  if (const auto text = plots::RadiusReadout(X, Unit())) Edit3->SetText(*text);
}

// The read-out by the keyboard, for the plot with the focus: the arrows move it a column, the page
// keys a tenth of a nanometre, Home and End to the plot's edges. The radius shows as under the
// pointer, and the curve's height there is told.
bool TForm1::PaintBox3KeyDown(ui::TKey key) {
  constexpr int kPageColumns = solver::kColumnsPerNanometre / 10;
  // A negative readoutColumn_ means that no column has been chosen yet; counting then starts at
  // column 0.
  int x = std::max(readoutColumn_, 0);
  switch (key) {
    case ui::TKey::Left:
      x -= 1;
      break;
    case ui::TKey::Right:
      // The first press only enters the plot: from -1 it gives column 0, the next press gives 1.
      x += readoutColumn_ < 0 ? 0 : 1;
      break;
    case ui::TKey::PageUp:
      x -= kPageColumns;
      break;
    case ui::TKey::PageDown:
      x += kPageColumns;
      break;
    case ui::TKey::Home:
      x = 0;
      break;
    case ui::TKey::End:
      x = plots::kPlotWidth - 1;
      break;
    default:
      // Leaves before anything is changed or announced, and reports the key as not handled.
      return false;
  }
  // Steps past an edge stop there: Left at column 0 gives -1 and is set back to 0, and a page step
  // near the right edge ends at the last column.
  readoutColumn_ = std::clamp(x, 0, plots::kPlotWidth - 1);
  PaintBox3MouseMove(readoutColumn_, 0);
  const std::optional<std::int64_t> height = DistributionHeightAt(readoutColumn_);
  const std::string radius = plots::RadiusInWords(readoutColumn_, Unit());
  ui::Announce(
      height ? rtl::Substitute(rtl::Tr("%1, %2 Bildpunkte über der Achse"), {radius, rtl::IntToStr(*height)})
             : rtl::Substitute(rtl::Tr("%1, keine Kurve"), {radius}));
  return true;
}

// The read-out belongs to the distribution plot alone, so a pointer move over any of the other
// surfaces bound here blanks it. readoutColumn_ is kept, and the arrow keys go on from where they
// were.
void TForm1::Panel10MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::Panel9MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::FormMouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::PaintBox2MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }
