// The student's term scheme in the window: found by real key presses, shown over the energy panel
// as a picture and in words, kept on this device across restarts, damaged files and a full disk,
// cleared only after a question, and handed on in the link of its view.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>

#include "app/link/state_link.h"
#include "app/unit1.h"
#include "dialogs.h"
#include "files.h"
#include "pixels.h"
#include "plots/plot_values.h"
#include "spectrum/log_text.h"
#include "spectrum/term_scheme_picture.h"
#include "waiting.h"
#include "window_driver.h"

namespace {

using spectrum::LevelBracket;

// Where the window keeps the log: the test main gives each process a data folder of its own.
std::string KeptLogPath() { return std::string(std::getenv("XDG_DATA_HOME")) + "/velmorat/termschema"; }

std::vector<std::string> Energies(const WindowDriver& w) {
  std::vector<std::string> energies;
  for (const std::string& text : w.energiesOfRuns) energies.push_back(plots::Trimmed(text));
  return energies;
}

// 1s by hand: the coarse slider from −14 to −13,6 eV (four key presses), then the next two
// decimals up to −13,611 eV (eleven key presses).
void Find1s(WindowDriver& w) {
  w.LeaveInfoPage();
  w.MoveSlider(*w.form.ScrollBar2, 136);
  w.MoveSlider(*w.form.ScrollBar3, 11);
}

TEST(TermSchemeTest, KeyPressesAroundAnEigenvalueBracketItAndTheWordsNameTheEnergiesShown) {
  WindowDriver w;
  w.LeaveInfoPage();
  EXPECT_EQ(w.form.Label22->Caption(), "0 von 15 Zuständen gefunden");
  w.MoveSlider(*w.form.ScrollBar2, 136);
  EXPECT_EQ(w.form.Log().BracketOf(1, 0), (LevelBracket{1, 0, -137000000, -136000000}));
  w.MoveSlider(*w.form.ScrollBar3, 11);
  const LevelBracket bracket{1, 0, -136110000, -136100000};
  ASSERT_EQ(w.form.Log().BracketOf(1, 0), bracket);
  EXPECT_EQ(w.form.Log().Found(), 1);
  EXPECT_EQ(w.form.Label22->Caption(), "1 von 15 Zuständen gefunden");

  // The two energies of the bracket as the energy box showed them.
  const std::vector<std::string> shown = Energies(w);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], "-13.6100000 eV");
  EXPECT_EQ(shown.back(), "-13.6110000 eV");
  const std::vector<std::string> words = w.form.Memo2->Lines();
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[0], "Termschema: 1 von 15 Zuständen gefunden.");
  const std::string named = "1s: zwischen " + shown.back() + " und " + shown[shown.size() - 2] +
                            ", 2 Nachkommastellen sicher; Bohr -13.6000 eV";
  EXPECT_EQ(words[1].substr(0, named.size()), named);
}

TEST(TermSchemeTest, ThePanelLiesOverTheEnergyPanelAndRunsNothing) {
  WindowDriver w;
  w.LeaveInfoPage();
  w.TakeWork();
  w.Click(*w.form.Button19);
  EXPECT_TRUE(w.form.Panel14->Visible());
  EXPECT_FALSE(ui::WidgetOf(*w.form.Button19).isVisible() && w.form.Button19->Focused());
  EXPECT_TRUE(w.form.Panel10->Visible());
  EXPECT_TRUE(w.form.Panel2->Visible());
  EXPECT_EQ(w.TakeWork(), Work{});
  // The picture on the surface is the one the clipboard gets.
  EXPECT_EQ(w.form.PaintBox4->Picture(), w.form.TermSchemeImage->Image());

  // A distribution covers it; closing the distribution shows it again; "Schließen" closes it.
  w.Click(*w.form.Button5);
  EXPECT_TRUE(w.form.Panel9->Visible());
  w.Click(*w.form.Button8);
  EXPECT_TRUE(w.form.Panel14->Visible());
  w.Click(*w.form.Button23);
  EXPECT_FALSE(w.form.Panel14->Visible());
  EXPECT_EQ(w.TakeWork(), (Work{.plots = 1}));
}

TEST(TermSchemeTest, AsTextAndAsPictureShareOnePlaceAndTheFocusFollows) {
  WindowDriver w;
  Find1s(w);
  w.Click(*w.form.Button19);
  w.Click(*w.form.Button20);
  EXPECT_TRUE(w.form.Memo2->Visible());
  EXPECT_TRUE(w.form.Memo2->Focused());
  EXPECT_TRUE(w.form.Button24->Visible());
  EXPECT_FALSE(w.form.Button20->Visible());
  w.Click(*w.form.Button24);
  EXPECT_FALSE(w.form.Memo2->Visible());
  EXPECT_TRUE(w.form.Button20->Visible());
  EXPECT_TRUE(w.form.Button20->Focused());
}

TEST(TermSchemeTest, TheLogSurvivesARestart) {
  std::vector<LevelBracket> found;
  {
    WindowDriver w;
    Find1s(w);
    found = w.form.Log().Brackets();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(FileBytes(KeptLogPath()), spectrum::LogFile(found));
  }
  ScopedDialogs dialogs;
  WindowDriver again;
  EXPECT_EQ(again.form.Log().Brackets(), found);
  EXPECT_EQ(again.form.Label22->Caption(), "1 von 15 Zuständen gefunden");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(TermSchemeTest, ADamagedOrForeignFileIsSetAsideWithOneNotice) {
  for (const std::string damaged : {"Velmorat-Termschema 1\n1s136109843\n",
                                    "\x7f"
                                    "ELF\x02\x01",
                                    "<html>"}) {
    SCOPED_TRACE(damaged);
    std::filesystem::create_directories(std::filesystem::path(KeptLogPath()).parent_path());
    WriteFileBytes(KeptLogPath(), damaged);
    ScopedDialogs dialogs;
    WindowDriver w;
    ASSERT_TRUE(Eventually([&] { return !dialogs.messages.empty(); }));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("beiseitegelegt: " + KeptLogPath() + ".beiseite-"), std::string::npos);
    EXPECT_EQ(w.form.Log().Found(), 0);
    EXPECT_FALSE(FileBytes(KeptLogPath()).has_value());
    // Nothing is lost: the file lies beside, as it was.
    EXPECT_EQ(FileBytes(dialogs.messages[0].substr(dialogs.messages[0].find(KeptLogPath()))), damaged);
    std::filesystem::remove_all(std::filesystem::path(KeptLogPath()).parent_path());
  }
}

TEST(TermSchemeTest, AFullDiskKeepsTheLastLogAndSaysSoOnce) {
  {
    WindowDriver w;
    w.LeaveInfoPage();
    w.MoveSlider(*w.form.ScrollBar2, 136);
  }
  const std::optional<std::string> before = FileBytes(KeptLogPath());
  ASSERT_TRUE(before.has_value());
  ScopedDialogs dialogs;
  WindowDriver w;
  {
    ScopedFileSizeLimit full(8);
    w.LeaveInfoPage();
    w.MoveSlider(*w.form.ScrollBar2, 137);  // the run at −13,7 eV narrows nothing
    w.MoveSlider(*w.form.ScrollBar3, 11);   // −13,711 eV, then from −13,6 to −13,611 eV
    w.MoveSlider(*w.form.ScrollBar2, 136);
    w.MoveSlider(*w.form.ScrollBar3, 11);
  }
  EXPECT_EQ(w.form.Log().BracketOf(1, 0), (LevelBracket{1, 0, -136110000, -136100000}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].rfind("Das Termschema konnte nicht gespeichert werden.", 0), 0u);
  EXPECT_EQ(FileBytes(KeptLogPath()), before);
  // With room again the next change is kept: −13,610 eV narrows nothing, −13,61001 to −13,61098 eV
  // narrow the bracket from above.
  w.MoveSlider(*w.form.ScrollBar3, 10);
  w.MoveSlider(*w.form.ScrollBar4, 98);
  EXPECT_EQ(w.form.Log().BracketOf(1, 0), (LevelBracket{1, 0, -136110000, -136109800}));
  EXPECT_EQ(FileBytes(KeptLogPath()), spectrum::LogFile(w.form.Log().Brackets()));
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST(TermSchemeTest, StartingAnewAsksFirst) {
  WindowDriver w;
  Find1s(w);
  w.Click(*w.form.Button19);
  ScopedDialogs dialogs;
  dialogs.questionAnswers = {false};
  w.Click(*w.form.Button21);
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(w.form.Log().Found(), 1);
  dialogs.questionAnswers = {true};
  w.Click(*w.form.Button21);
  EXPECT_EQ(w.form.Log().Found(), 0);
  EXPECT_EQ(FileBytes(KeptLogPath()), spectrum::LogFile({}));
  EXPECT_EQ(w.form.Label22->Caption(), "0 von 15 Zuständen gefunden");
  // An empty log asks nothing.
  w.Click(*w.form.Button21);
  EXPECT_EQ(dialogs.questions.size(), 2u);
}

TEST(TermSchemeTest, TheLinkOfItsViewCarriesTheLogAndOpensItWithoutKeepingIt) {
  std::string link;
  {
    WindowDriver w;
    Find1s(w);
    w.Click(*w.form.Button19);
    link = "https://velmorat.example/#" + state_link::WriteFragment(w.form.LinkState());
    EXPECT_NE(link.find("&ansicht=termschema&terme=1s136110000-10000"), std::string::npos);
  }
  std::filesystem::remove_all(std::filesystem::path(KeptLogPath()).parent_path());

  ScopedDialogs dialogs;
  WindowDriver teacher;
  teacher.form.OpenLink(link);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(teacher.form.Panel14->Visible());
  EXPECT_EQ(teacher.form.Log().BracketOf(1, 0), (LevelBracket{1, 0, -136110000, -136100000}));
  EXPECT_EQ(teacher.form.Label22->Caption(), "1 von 15 Zuständen gefunden (aus dem Link)");
  EXPECT_EQ("https://velmorat.example/#" + state_link::WriteFragment(teacher.form.LinkState()), link);
  // The teacher's own log on this device is not written over.
  EXPECT_FALSE(FileBytes(KeptLogPath()).has_value());
}

TEST(TermSchemeTest, ABadLogInALinkIsIgnoredWithTheUsualNotice) {
  ScopedDialogs dialogs;
  WindowDriver w;
  w.form.OpenLink("https://velmorat.example/#e=34&ansicht=termschema&terme=1s1-0");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Aus dem Link nicht übernommen: „terme=1s1-0“.");
  EXPECT_TRUE(w.form.Panel14->Visible());
  EXPECT_EQ(w.form.Log().Found(), 0);
}

TEST(TermSchemeTest, TheLogSavedAsCsvIsTheLogsTable) {
  WindowDriver w;
  Find1s(w);
  w.Click(*w.form.Button19);
  TemporaryFolder folder;
  ScopedDialogs dialogs;
  dialogs.answers = {folder / "Termschema.csv"};
  w.form.SaveLogValues();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].FileName, "Termschema.csv");
  EXPECT_EQ(FileBytes(folder / "Termschema.csv"), spectrum::LogCsv(w.form.Log().Brackets(), '.'));
}

TEST(TermSchemeTest, ThePictureIsTheLogsTermScheme) {
  WindowDriver w;
  Find1s(w);
  w.Click(*w.form.Button19);
  ui::TPixels expected(spectrum::kPictureWidth, spectrum::kPictureHeight);
  {
    // The plot's background: white inside a black border, then the scheme.
    ui::TCanvas canvas(expected);
    canvas.Pen.Color = ui::clBlack;
    canvas.MoveTo(0, 0);
    canvas.LineTo(spectrum::kPictureWidth - 1, 0);
    canvas.LineTo(spectrum::kPictureWidth - 1, spectrum::kPictureHeight - 1);
    canvas.LineTo(0, spectrum::kPictureHeight - 1);
    canvas.LineTo(0, 0);
    canvas.Font = ui::TFont{"MS Sans Serif", -13, true, ui::clWindowText};
    spectrum::DrawTermScheme(canvas, w.form.Log().Brackets(), '.');
  }
  EXPECT_EQ(w.form.PaintBox4->Picture(), expected);
  w.Click(*w.form.Button22);
  EXPECT_EQ(ui::ToPixels(QGuiApplication::clipboard()->image()), expected);
}

}  // namespace
