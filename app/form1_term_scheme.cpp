// The student's own term scheme: every solver run is noted in the log of eigenvalues found by hand;
// the panel over the energy panel shows the log as a picture or in words; the log is kept on this
// device after every change and travels in the state's link.
#include <string>
#include <vector>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/translation.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/saved_work.h"
#include "plots/plot_rects.h"
#include "spectrum/log_text.h"
#include "spectrum/term_scheme_picture.h"
#include "unit1.h"

using rtl::Tr;

namespace {

// The name the log is kept under on this device.
constexpr char kLogName[] = "termschema";

constexpr const char* kFromLink = rtl::TrLater(" (aus dem Link)");

}  // namespace

// ---- The log ----

// The runs that open a link are the link's, not the student's search: they are not noted.
void TForm1::NoteRun(const solver::WaveShape& shape) {
  if (openingLink_) return;
  const spectrum::EnergyUnits energy = spectrum::EnergyOfSliders(
      ScrollBar2->Position(), ScrollBar3->Position(), ScrollBar4->Position(), ScrollBar5->Position());
  if (log_.Note(state_->AngularMomentumL, energy, shape)) LogChanged();
}

void TForm1::LogChanged() {
  KeepLog();
  ShowLog();
}

// A log from a link is the other student's: it is shown, never written over this device's own.
void TForm1::KeepLog() {
  if (logFromLink_) return;
  const ui::TFileWriteResult result = ui::WriteSavedWork(kLogName, spectrum::LogFile(log_.Brackets()));
  // One notice until a write succeeds again, not one after every run.
  if (!result.Written && !keepFailureShown_) {
    keepFailureShown_ = true;
    ui::ShowErrorMessage(rtl::Substitute(
        Tr("Das Termschema konnte nicht gespeichert werden. Es bleibt, bis das Programm endet.\n%1"),
        {result.Reason}));
  }
  if (result.Written) keepFailureShown_ = false;
}

void TForm1::RestoreKeptLog() {
  const std::optional<std::string> kept = ui::ReadSavedWork(kLogName);
  if (!kept) return;
  if (const auto brackets = spectrum::ReadLogFile(*kept)) {
    log_.Restore(*brackets);
    return;
  }
  const std::string aside = ui::SetSavedWorkAside(kLogName);
  startNotice_ =
      aside.empty() ? Tr("Das gespeicherte Termschema war beschädigt oder nicht von Velmorat und wurde nicht "
                         "gelesen.")
                    : rtl::Substitute(Tr("Das gespeicherte Termschema war beschädigt oder nicht von Velmorat "
                                         "und wurde beiseitegelegt: %1"),
                                      {aside});
}

void TForm1::ShowLog() {
  const char separator = rtl::FormatSettings().DecimalSeparator;
  Label22->SetCaption(spectrum::FoundText(log_.Found()) + (logFromLink_ ? Tr(kFromLink) : ""));
  const std::vector<std::string> words = spectrum::SchemeInWords(log_.Brackets(), separator);
  Memo2->SetLines(words);
  PaintBox4->SetShownContent(words.front());
  if (!Panel14->Visible() || !TermSchemeImage) return;
  PaintBox4->Refresh();
  spectrum::DrawTermScheme(PaintBox4->Canvas(), log_.Brackets(), separator);
  TermSchemeImage->Canvas().CopyRect(plots::PlotRect, PaintBox4->Canvas(), plots::PlotRect);
}

// ---- The panel's handlers ----

void TForm1::Button19Click() {
  Panel14->SetVisible(true);
  ShowLog();
}

// The focus goes back to the button that opened the panel.
void TForm1::Button23Click() {
  Panel14->SetVisible(false);
  Button19->SetFocus();
}

// "Als Text" and "Als Bild" share a place: exactly one of them is visible.
void TForm1::Button20Click() {
  Memo2->SetVisible(true);
  Button24->SetVisible(true);
  Button20->SetVisible(false);
  Memo2->SetFocus();
}

void TForm1::Button24Click() {
  Memo2->SetVisible(false);
  Button20->SetVisible(true);
  Button24->SetVisible(false);
  Button20->SetFocus();
}

void TForm1::Button21Click() {
  if (log_.Found() == 0) return;
  if (!ui::AskQuestion(Tr("Alle gefundenen Eigenwerte aus dem Termschema löschen?"), Tr("Neu beginnen")))
    return;
  log_.Clear();
  LogChanged();
}

void TForm1::Button22Click() { ui::Clipboard().Assign(*TermSchemeImage); }

void TForm1::SaveLogValues() {
  SaveValues(spectrum::LogCsv(log_.Brackets(), rtl::FormatSettings().DecimalSeparator), Tr("Termschema"));
}

void TForm1::OpenLog(const std::vector<spectrum::LevelBracket>& brackets) {
  log_.Restore(brackets);
  logFromLink_ = true;
  ShowLog();
}
