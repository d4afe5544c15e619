// The context menus of the pictures, for lab reports: copy the picture as the panel's "clipboard"
// button does, save it as PNG, save the plotted values (the term scheme's log) as CSV.
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/ui/address.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/file_save.h"
#include "plots/plot_values.h"
#include "unit1.h"

namespace {

constexpr char kCopyPicture[] = "Bild kopieren";
constexpr char kSavePicture[] = "Bild speichern …";
constexpr char kSaveValues[] = "Werte speichern …";
constexpr char kCopyLink[] = "Link kopieren";
constexpr char kShowQrCode[] = "QR-Code zeigen";

// The name a save dialog suggests for each picture, without its extension.
constexpr char kWaveName[] = "Wellenfunktion";
constexpr char kRadialName[] = "Aufenthaltswahrscheinlichkeit";
constexpr char kDensityName[] = "Wahrscheinlichkeitsdichte";
constexpr char kOrbitalName[] = "Orbital";
constexpr char kTermSchemeName[] = "Termschema";

}  // namespace

void TForm1::CreatePictureMenus() {
  ui::TPopupMenu& wave = PaintBox2->PopupMenu();
  wave.Add(kCopyPicture, [this] { Button14Click(); });
  wave.Add(kSavePicture, [this] { SavePicture(*PaintBox2, kWaveName); });
  ui::TMenuItem& waveValues = wave.Add(kSaveValues, [this] { SaveWaveValues(); });
  wave.OnPopup = [this, &waveValues] { waveValues.SetEnabled(WaveCurve->LastColumn >= 0); };
  Panel10->SetMenuSurface(PaintBox2);

  ui::TPopupMenu& distribution = PaintBox3->PopupMenu();
  distribution.Add(kCopyPicture, [this] { Button16Click(); });
  distribution.Add(kSavePicture, [this] {
    SavePicture(*PaintBox3, distributionShown_ == plots::PlotQuantity::Density ? kDensityName : kRadialName);
  });
  ui::TMenuItem& distributionValues = distribution.Add(kSaveValues, [this] { SaveDistributionValues(); });
  distribution.OnPopup = [this, &distributionValues] {
    distributionValues.SetEnabled(distributionShown_.has_value());
  };
  Panel9->SetMenuSurface(PaintBox3);

  ui::TPopupMenu& orbitals = PaintBox1->PopupMenu();
  orbitals.Add(kCopyPicture, [this] { Button17Click(); });
  orbitals.Add(kSavePicture, [this] { SavePicture(*PaintBox1, kOrbitalName); });
  Panel1->SetMenuSurface(PaintBox1);

  ui::TPopupMenu& terms = PaintBox4->PopupMenu();
  terms.Add(kCopyPicture, [this] { Button22Click(); });
  terms.Add(kSavePicture, [this] { SavePicture(*PaintBox4, kTermSchemeName); });
  terms.Add(kSaveValues, [this] { SaveLogValues(); });
  Panel14->SetMenuSurface(PaintBox4);

  // The state as a link, where the program knows an address for it.
  if (ui::SiteAddress().empty()) return;
  for (ui::TPopupMenu* menu : {&wave, &distribution, &orbitals, &terms}) {
    menu->Add(kCopyLink, [this] { CopyLink(); });
    menu->Add(kShowQrCode, [this] { ShowLinkAsQrCode(); });
  }
}

void TForm1::SavePicture(ui::TPaintBox& surface, const std::string& fileName) {
  const auto path = ui::AskSaveFileName({"Bild speichern", fileName + ".png", "PNG-Bild (*.png)", "png"});
  if (!path) return;
  const ui::TFileWriteResult result = ui::SavePictureFile(surface, *path);
  if (!result.Written)
    ui::ShowErrorMessage("Das Bild konnte nicht gespeichert werden: " + *path + "\n" + result.Reason);
}

void TForm1::SaveValues(const std::string& csv, const std::string& fileName) {
  const auto path = ui::AskSaveFileName({"Werte speichern", fileName + ".csv", "CSV-Datei (*.csv)", "csv"});
  if (!path) return;
  const ui::TFileWriteResult result = ui::SaveTextFile(csv, *path);
  if (!result.Written) {
    ui::ShowErrorMessage("Die Werte konnten nicht gespeichert werden: " + *path + "\n" + result.Reason);
  }
}

// The curve's height above the axis, column by column, as the last run drew it.
void TForm1::SaveWaveValues() {
  if (WaveCurve->LastColumn < 0) return;
  const plots::PlotValuesHeader header{plots::PlotQuantity::WaveFunction, Edit1->Text(),
                                       state_->AngularMomentumL};
  SaveValues(plots::PlotValuesCsv(header, plots::WaveCurveHeights(*WaveCurve)), kWaveName);
}

// The solver's samples of the distribution plotted last.
void TForm1::SaveDistributionValues() {
  if (!distributionShown_) return;
  const bool density = *distributionShown_ == plots::PlotQuantity::Density;
  const plots::PlotValuesHeader header{*distributionShown_, Edit1->Text(), state_->AngularMomentumL};
  const auto values =
      plots::SampleColumns(density ? state_->DensityColumns : state_->RadialProbColumns, state_->LastColumn);
  SaveValues(plots::PlotValuesCsv(header, values), density ? kDensityName : kRadialName);
}
