#include "unit1.h"

#include "orbital/zoom.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "plots/radius_readout.h"

void TForm1::FormCreate() {
  InitSolverConstants(*state_);
  Button18->SetEnabled(false);
  state_->ZoomFactor = 1.0;
  WaveImage = std::make_unique<ui::TBitmap>(840, 310);
  DistributionImage = std::make_unique<ui::TBitmap>(840, 310);
  OrbitalViewImage = std::make_unique<ui::TBitmap>(640, 640);
  OrbitalRenderImage = std::make_unique<ui::TBitmap>(640, 640);
}

RadiusUnitChoice TForm1::Unit() const { return {RadioButton12->Checked(), RadioButton13->Checked()}; }

void TForm1::SolveRadialEquation() {
  WaveRunSettings settings;
  settings.LButtons = {RadioButton7->Checked(), RadioButton8->Checked(), RadioButton9->Checked(),
                       RadioButton10->Checked(), RadioButton11->Checked()};
  settings.Sliders = {ScrollBar2->Position(), ScrollBar3->Position(), ScrollBar4->Position(),
                      ScrollBar5->Position()};
  settings.Unit = Unit();
  WaveView view = Wave();
  Edit1->SetText(::SolveRadialEquation(*state_, settings, view).EnergyText);
}

void TForm1::PlotRadialDistribution() {
  DistributionView view = Distribution();
  ::PlotRadialDistribution(*state_, Unit(), view);
}

void TForm1::PlotDensityDistribution() {
  DistributionView view = Distribution();
  ::PlotDensityDistribution(*state_, ScrollBar2->Position(), Unit(), view);
}

ZoomButtons TForm1::Zoom() const {
  return {RadioButton1->Checked(), RadioButton2->Checked(), RadioButton3->Checked(),
          RadioButton4->Checked(), RadioButton5->Checked(), RadioButton6->Checked()};
}

void TForm1::ApplyZoomSelection() { ::ApplyZoomSelection(*state_, Zoom()); }

void TForm1::RenderDensityOrbital() {
  Panel1->setVisible(true);
  ui::ProcessMessages();
  OrbitalRenderView view = OrbitalRendering();
  ::RenderDensityOrbital(*state_, Zoom(), ScrollBar2->Position(), orbitalGreys_, view);
}

void TForm1::RenderRadialOrbital() {
  ui::ProcessMessages();
  OrbitalRenderView view = OrbitalRendering();
  ::RenderRadialOrbital(*state_, Zoom(), orbitalGreys_, view);
}

void TForm1::ComposeOrbitalView() {
  OrbitalOverlays overlays;
  overlays.Axis1 = CheckBox1->Checked();
  overlays.Axis2 = CheckBox2->Checked();
  overlays.InfoText = CheckBox3->Checked();
  overlays.Unit = {RadioButton14->Checked(), RadioButton15->Checked()};
  overlays.LabelFirstTick = RadioButton5->Checked() || RadioButton6->Checked();
  const OrbitalHeadings headings{Image6->Picture(), Image7->Picture()};
  OrbitalView view{*PaintBox1, *OrbitalRenderImage, *OrbitalViewImage};
  ::ComposeOrbitalView(*state_, overlays, headings, view);
}

void TForm1::PrepareOrbitalZooms() {
  orbitalGreys_.PrepareInBackground({kZoomFactors.begin(), kZoomFactors.end()});
}

void TForm1::Button4Click() { PaintBox1->Refresh(); }

void TForm1::Button17Click() { ui::Clipboard().Assign(*OrbitalViewImage); }

void TForm1::Button18Click() { PaintBox1->Canvas().Draw(0, 0, *OrbitalViewImage); }

void TForm1::Button13Click() { PaintBox2->Canvas().Draw(0, 0, *WaveImage); }

void TForm1::Button14Click() { ui::Clipboard().Assign(*WaveImage); }

void TForm1::Button15Click() { PaintBox3->Canvas().Draw(0, 0, *DistributionImage); }

void TForm1::Button16Click() { ui::Clipboard().Assign(*DistributionImage); }

void TForm1::PaintBox3MouseMove(int X, int) {
  if (const auto text = RadiusReadout(X, Unit())) Edit3->SetText(*text);
}

void TForm1::Panel10MouseMove(int, int) { Edit3->SetText(kBlankReadout); }

void TForm1::Panel9MouseMove(int, int) { Edit3->SetText(kBlankReadout); }

void TForm1::FormMouseMove(int, int) { Edit3->SetText(kBlankReadout); }

void TForm1::PaintBox2MouseMove(int, int) { Edit3->SetText(kBlankReadout); }
