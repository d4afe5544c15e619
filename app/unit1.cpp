#include "unit1.h"

#include "form1_style.h"
#include "orbital/orbital_rects.h"
#include "orbital/zoom.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "plots/plot_rects.h"
#include "plots/radius_readout.h"

namespace {

// An off-screen image of the rectangle's size: created, then given its width and its height.
std::unique_ptr<ui::TBitmap> NewImage(const ui::TRect& rect) {
  auto image = std::make_unique<ui::TBitmap>();
  image->SetWidth(rect.Width());
  image->SetHeight(rect.Height());
  return image;
}

}  // namespace

TForm1::TForm1()
    : ui::TForm("Velmorat", form1_style::kClientWidth, form1_style::kClientHeight, form1_style::kFormColor,
                form1_style::kFormFont),
      state_(std::make_unique<solver::SolverState>()) {
  CreateWavePanel();
  CreateEnergyPanel();
  CreateDistributionPanel();
  CreateOrbitalPanel();
  BindEvents();
  FormCreate();
}

void TForm1::BindEvents() {
  OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
  Panel10->OnMouseMove = [this](int x, int y) { Panel10MouseMove(x, y); };
  PaintBox2->OnMouseMove = [this](int x, int y) { PaintBox2MouseMove(x, y); };
  Panel9->OnMouseMove = [this](int x, int y) { Panel9MouseMove(x, y); };
  PaintBox3->OnMouseMove = [this](int x, int y) { PaintBox3MouseMove(x, y); };
  Button13->OnClick = [this] { Button13Click(); };
  Button14->OnClick = [this] { Button14Click(); };
  Button15->OnClick = [this] { Button15Click(); };
  Button16->OnClick = [this] { Button16Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button17->OnClick = [this] { Button17Click(); };
  Button18->OnClick = [this] { Button18Click(); };
}

void TForm1::FormCreate() {
  solver::InitSolverConstants(*state_);
  Button18->SetEnabled(false);
  state_->ZoomFactor = 1.0;
  WaveImage = NewImage(plots::PlotRect);
  DistributionImage = NewImage(plots::PlotRect);
  OrbitalViewImage = NewImage(orbital::OrbitalRect);
  OrbitalRenderImage = NewImage(orbital::OrbitalRect);
}

solver::RadiusUnitChoice TForm1::Unit() const { return {RadioButton12->Checked(), RadioButton13->Checked()}; }

void TForm1::SolveRadialEquation() {
  plots::WaveRunSettings settings;
  settings.LButtons = {RadioButton7->Checked(), RadioButton8->Checked(), RadioButton9->Checked(),
                       RadioButton10->Checked(), RadioButton11->Checked()};
  settings.Sliders = {ScrollBar2->Position(), ScrollBar3->Position(), ScrollBar4->Position(),
                      ScrollBar5->Position()};
  settings.Unit = Unit();
  plots::WaveView view = Wave();
  Edit1->SetText(plots::SolveRadialEquation(*state_, settings, view).EnergyText);
}

void TForm1::PlotRadialDistribution() {
  plots::DistributionView view = Distribution();
  plots::PlotRadialDistribution(*state_, Unit(), view);
}

void TForm1::PlotDensityDistribution() {
  plots::DistributionView view = Distribution();
  plots::PlotDensityDistribution(*state_, ScrollBar2->Position(), Unit(), view);
}

orbital::ZoomButtons TForm1::Zoom() const {
  return {RadioButton1->Checked(), RadioButton2->Checked(), RadioButton3->Checked(),
          RadioButton4->Checked(), RadioButton5->Checked(), RadioButton6->Checked()};
}

void TForm1::ApplyZoomSelection() { orbital::ApplyZoomSelection(*state_, Zoom()); }

void TForm1::RenderDensityOrbital() {
  Panel1->SetVisible(true);
  ui::ProcessMessages();
  orbital::OrbitalRenderView view = OrbitalRendering();
  orbital::RenderDensityOrbital(*state_, Zoom(), ScrollBar2->Position(), orbitalGreys_, view);
}

void TForm1::RenderRadialOrbital() {
  ui::ProcessMessages();
  orbital::OrbitalRenderView view = OrbitalRendering();
  orbital::RenderRadialOrbital(*state_, Zoom(), orbitalGreys_, view);
}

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
}

void TForm1::PrepareOrbitalZooms() {
  orbitalGreys_.PrepareInBackground({orbital::kZoomFactors.begin(), orbital::kZoomFactors.end()});
}

void TForm1::Button4Click() { PaintBox1->Refresh(); }

void TForm1::Button17Click() { ui::Clipboard().Assign(*OrbitalViewImage); }

void TForm1::Button18Click() { PaintBox1->Canvas().Draw(0, 0, OrbitalViewImage->Image()); }

void TForm1::Button13Click() { PaintBox2->Canvas().Draw(0, 0, WaveImage->Image()); }

void TForm1::Button14Click() { ui::Clipboard().Assign(*WaveImage); }

void TForm1::Button15Click() { PaintBox3->Canvas().Draw(0, 0, DistributionImage->Image()); }

void TForm1::Button16Click() { ui::Clipboard().Assign(*DistributionImage); }

void TForm1::PaintBox3MouseMove(int X, int) {
  if (const auto text = plots::RadiusReadout(X, Unit())) Edit3->SetText(*text);
}

void TForm1::Panel10MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::Panel9MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::FormMouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }

void TForm1::PaintBox2MouseMove(int, int) { Edit3->SetText(plots::kBlankReadout); }
