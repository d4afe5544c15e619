// The context menus of the pictures, for lab reports: copy the picture as the panel's "clipboard"
// button does, save it as PNG, save the plotted values (the term scheme's log) as CSV.
#include <string>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
#include "platform/ui/address.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/file_save.h"
#include "plots/plot_values.h"
#include "unit1.h"

using rtl::Tr;

namespace {

// The captions stay German constants here and go through Tr only where a menu sets them, so that a
// later change of language can translate the same constant again.
constexpr const char* kCopyPicture = rtl::TrLater("Bild kopieren");
constexpr const char* kSavePicture = rtl::TrLater("Bild speichern …");
constexpr const char* kSaveValues = rtl::TrLater("Werte speichern …");
constexpr const char* kCopyLink = rtl::TrLater("Link kopieren");
constexpr const char* kShowQrCode = rtl::TrLater("QR-Code zeigen");

// The name a save dialog suggests for each picture, without its extension.
constexpr const char* kWaveName = rtl::TrLater("Wellenfunktion");
constexpr const char* kRadialName = rtl::TrLater("Aufenthaltswahrscheinlichkeit");
constexpr const char* kDensityName = rtl::TrLater("Wahrscheinlichkeitsdichte");
constexpr const char* kOrbitalName = rtl::TrLater("Orbital");
constexpr const char* kTermSchemeName = rtl::TrLater("Termschema");

}  // namespace

// Fills the menu of each of the four paint boxes. The handlers hold menu entries by reference and
// run long after this function has returned, so an entry has to keep its address for as long as
// its menu can open.
void TForm1::CreatePictureMenus() {
  // An entry whose caption follows the language.
  const auto entry = [this](ui::TPopupMenu& menu, const char* german,
                            std::function<void()> onClick) -> ui::TMenuItem& {
    ui::TMenuItem& item = menu.Add(Tr(german), std::move(onClick));
    // The pointer german is captured by value, which holds because every caption passed in is a
    // string constant that lasts as long as the program.
    AddWording([&item, german] { item.SetCaption(Tr(german)); });
    return item;
  };
  ui::TPopupMenu& wave = PaintBox2->PopupMenu();
  // Calls the button's handler directly, so this does not pass through UserAction as the button's
  // own OnClick does.
  entry(wave, kCopyPicture, [this] { Button14Click(); });
  entry(wave, kSavePicture, [this] { SavePicture(*PaintBox2, Tr(kWaveName)); });
  ui::TMenuItem& waveValues = entry(wave, kSaveValues, [this] { SaveWaveValues(); });
  // Judged anew at each opening, because a solver run between two openings can change LastColumn;
  // a negative LastColumn means that there is no column to save.
  wave.OnPopup = [this, &waveValues] { waveValues.SetEnabled(WaveCurve->LastColumn >= 0); };
  Panel10->SetMenuSurface(PaintBox2);

  ui::TPopupMenu& distribution = PaintBox3->PopupMenu();
  entry(distribution, kCopyPicture, [this] { Button16Click(); });
  entry(distribution, kSavePicture, [this] {
    // While nothing has been plotted, distributionShown_ is empty and compares unequal to Density,
    // so the name suggested is then the radial one.
    SavePicture(*PaintBox3,
                distributionShown_ == plots::PlotQuantity::Density ? Tr(kDensityName) : Tr(kRadialName));
  });
  ui::TMenuItem& distributionValues = entry(distribution, kSaveValues, [this] { SaveDistributionValues(); });
  distribution.OnPopup = [this, &distributionValues] {
    distributionValues.SetEnabled(distributionShown_.has_value());
  };
  Panel9->SetMenuSurface(PaintBox3);

  ui::TPopupMenu& orbitals = PaintBox1->PopupMenu();
  entry(orbitals, kCopyPicture, [this] { Button17Click(); });
  entry(orbitals, kSavePicture, [this] { SavePicture(*PaintBox1, Tr(kOrbitalName)); });
  Panel1->SetMenuSurface(PaintBox1);

  ui::TPopupMenu& terms = PaintBox4->PopupMenu();
  entry(terms, kCopyPicture, [this] { Button22Click(); });
  entry(terms, kSavePicture, [this] { SavePicture(*PaintBox4, Tr(kTermSchemeName)); });
  entry(terms, kSaveValues, [this] { SaveLogValues(); });
  Panel14->SetMenuSurface(PaintBox4);

  // The state as a link, where the program knows an address for it.
  if (ui::SiteAddress().empty()) return;
  // Reached only with an address, because of the return above: an entry that must not depend on
  // the address belongs before that return.
  for (ui::TPopupMenu* menu : {&wave, &distribution, &orbitals, &terms}) {
    entry(*menu, kCopyLink, [this] { CopyLink(); });
    entry(*menu, kShowQrCode, [this] { ShowLinkAsQrCode(); });
  }
}

void TForm1::SavePicture(ui::TPaintBox& surface, const std::string& fileName) {
  const auto path =
      ui::AskSaveFileName({Tr("Bild speichern"), fileName + ".png", Tr("PNG-Bild (*.png)"), "png"});
  if (!path) return;
  const ui::TFileWriteResult result = ui::SavePictureFile(surface, *path);
  if (!result.Written)
    ui::ShowErrorMessage(
        rtl::Substitute(Tr("Das Bild konnte nicht gespeichert werden: %1\n%2"), {*path, result.Reason}));
}

// The text arrives finished: the callers build it before the dialog opens, so the values written
// are those at the time of the click.
void TForm1::SaveValues(const std::string& csv, const std::string& fileName) {
  const auto path =
      ui::AskSaveFileName({Tr("Werte speichern"), fileName + ".csv", Tr("CSV-Datei (*.csv)"), "csv"});
  if (!path) return;
  const ui::TFileWriteResult result = ui::SaveTextFile(csv, *path);
  if (!result.Written) {
    ui::ShowErrorMessage(
        rtl::Substitute(Tr("Die Werte konnten nicht gespeichert werden: %1\n%2"), {*path, result.Reason}));
  }
}

// The curve's height above the axis, column by column, as the last run drew it.
void TForm1::SaveWaveValues() {
  // The menu disables its entry in this case, but only when it opens; the check here holds for a
  // call by any other way.
  if (WaveCurve->LastColumn < 0) return;
  const plots::PlotValuesHeader header{plots::PlotQuantity::WaveFunction, Edit1->Text(),
                                       state_->AngularMomentumL};
  SaveValues(plots::PlotValuesCsv(header, plots::WaveCurveHeights(*WaveCurve)), Tr(kWaveName));
}

// The solver's samples of the distribution plotted last.
void TForm1::SaveDistributionValues() {
  if (!distributionShown_) return;
  // Chooses both the columns and the file name, while the header takes the quantity itself, so the
  // three agree.
  const bool density = *distributionShown_ == plots::PlotQuantity::Density;
  const plots::PlotValuesHeader header{*distributionShown_, Edit1->Text(), state_->AngularMomentumL};
  const auto values =
      plots::SampleColumns(density ? state_->DensityColumns : state_->RadialProbColumns, state_->LastColumn);
  SaveValues(plots::PlotValuesCsv(header, values), density ? Tr(kDensityName) : Tr(kRadialName));
}
