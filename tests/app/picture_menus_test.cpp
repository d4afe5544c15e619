// The context menus of the three pictures, driven by real mouse and key input: which entries each
// surface lists, the copy that equals the "clipboard" button's, the picture saved as PNG, the
// plotted values saved as CSV, saves that fail or are cancelled, and the real save dialog asking
// before it replaces a file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <functional>
#include <map>
#include <set>

#include "app/link/state_link.h"
#include "csv.h"
#include "decimal_separator.h"
#include "dialogs.h"
#include "files.h"
#include "pixels.h"
#include "platform/ui/qt/native_control.h"
#include "platform/ui/qt/site_address.h"
#include "plots/axis_rows.h"
#include "save_dialog_user.h"
#include "solver_run.h"
#include "waiting.h"
#include "window_driver.h"

namespace {

using Entries = std::vector<std::string>;
// Compared as whole lists, so the order of the entries and the ellipsis character count as well.
const Entries kPlotEntries{"Bild kopieren", "Bild speichern …", "Werte speichern …"};
const Entries kOrbitalEntries{"Bild kopieren", "Bild speichern …"};

// Null when no popup is open, and also when the open popup is not a menu.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void CloseMenu() {
  // An open popup takes the mouse and key input, so a menu left open would swallow the next step
  // of a test.
  if (QMenu* menu = OpenMenu()) menu->close();
}

Entries EntriesOf(const QMenu& menu) {
  Entries entries;
  for (const QAction* action : menu.actions()) entries.push_back(action->text().toStdString());
  return entries;
}

// Gives the first entry with exactly this text, or null if the menu has none.
QAction* EntryOf(const QMenu& menu, const std::string& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text().toStdString() == caption) return action;
  }
  return nullptr;
}

// Converted to the form's own pixel type, so that it compares directly with the pictures the form
// keeps.
ui::TPixels ClipboardImage() {
  return ui::ToPixels(QGuiApplication::clipboard()->image());
}

// One of the three pictures: how to bring it into view, its surface, a control of its panel that
// takes the keyboard focus harmlessly ("neu zeichnen"), its image and its clipboard button.
struct Picture {
  const char* name;
  // Expects a new window that still shows the info page.
  std::function<void(WindowDriver&)> show;
  ui::TPaintBox* TForm1::*surface;
  // The test clicks it and then sends the menu keys, so the keys start from a control other than
  // the surface itself.
  ui::TButton* TForm1::*focusButton;
  std::unique_ptr<ui::TBitmap> TForm1::*image;
  // The term scheme names the same button here and as focusButton.
  ui::TButton* TForm1::*clipboardButton;
  const char* fileName;  // suggested by the save dialog, without extension
  Entries entries;
};

void ShowWave(WindowDriver& w) { w.LeaveInfoPage(); }
void ShowRadial(WindowDriver& w) {
  w.LeaveInfoPage();
  w.Click(*w.form.Button5);
}
// Draws on the same surface as ShowRadial. The plot made last decides which file name the save
// dialog suggests.
void ShowDensity(WindowDriver& w) {
  w.LeaveInfoPage();
  w.Click(*w.form.Button12);
}
void ShowTermScheme(WindowDriver& w) {
  w.LeaveInfoPage();
  w.Click(*w.form.Button19);
}
// The orbital is reached through the radial view, and the link of the resulting state says
// orbital=radial and zoom=10.
void ShowOrbital(WindowDriver& w) {
  ShowRadial(w);
  w.Click(*w.form.Button3);
  w.Click(*w.form.SpeedButton2);
}

// The radial distribution and the density share surface, image and buttons and differ in how they
// are shown and in the suggested file name. Only the orbital has no plotted values, so its menu
// lacks the third entry.
const Picture kPictures[] = {
    {"wave function", ShowWave, &TForm1::PaintBox2, &TForm1::Button13, &TForm1::WaveImage, &TForm1::Button14,
     "Wellenfunktion", kPlotEntries},
    {"radial distribution", ShowRadial, &TForm1::PaintBox3, &TForm1::Button15, &TForm1::DistributionImage,
     &TForm1::Button16, "Aufenthaltswahrscheinlichkeit", kPlotEntries},
    {"density", ShowDensity, &TForm1::PaintBox3, &TForm1::Button15, &TForm1::DistributionImage,
     &TForm1::Button16, "Wahrscheinlichkeitsdichte", kPlotEntries},
    {"orbital", ShowOrbital, &TForm1::PaintBox1, &TForm1::Button18, &TForm1::OrbitalViewImage,
     &TForm1::Button17, "Orbital", kOrbitalEntries},
    {"term scheme", ShowTermScheme, &TForm1::PaintBox4, &TForm1::Button22, &TForm1::TermSchemeImage,
     &TForm1::Button22, "Termschema", kPlotEntries},
};

// Opens the surface's menu with a right click at `point` of the surface.
QMenu* RightClick(WindowDriver& w, ui::TPaintBox& surface, QPoint point = {120, 90}) {
  // The click goes to the window at the surface's place in it, so it takes the route of real input
  // and would miss a surface that is covered by something else. `point` counts from the surface's
  // top left corner.
  QTest::mouseClick(w.Window(), Qt::RightButton, {}, ui::WidgetOf(surface).mapTo(&w.TopLevel(), point));
  return OpenMenu();
}

// Chooses an entry of the open menu with a click.
void Choose(QMenu& menu, const std::string& caption) {
  // A failed ASSERT leaves only this function; the calling test runs on and reports what follows
  // from it.
  QAction* action = EntryOf(menu, caption);
  ASSERT_NE(action, nullptr) << caption;
  // Clicks the middle of the entry's rectangle. The chosen action has finished when the click
  // returns, which is why callers can check files, messages and the clipboard right after it.
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

// Opens the surface's menu and chooses the entry.
void ChooseFromMenu(WindowDriver& w, ui::TPaintBox& surface, const std::string& caption) {
  QMenu* menu = RightClick(w, surface);
  ASSERT_NE(menu, nullptr);
  Choose(*menu, caption);
  // A choice has to close the menu, otherwise the next right click would meet the old one.
  EXPECT_EQ(OpenMenu(), nullptr);
}

TEST(PictureMenusTest, EachSurfaceOpensItsMenuByMouseAndKeyboard) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    WindowDriver w;
    p.show(w);
    ui::TPaintBox& surface = *(w.form.*p.surface);
    // In screen coordinates, because the geometry of a popup is given in them too.
    const QRect onScreen(ui::WidgetOf(surface).mapToGlobal(QPoint(0, 0)), ui::WidgetOf(surface).size());

    QMenu* menu = RightClick(w, surface, {200, 100});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EntriesOf(*menu), p.entries);
    EXPECT_EQ(menu->geometry().topLeft(), onScreen.topLeft() + QPoint(200, 100));  // at the pointer
    for (QAction* action : menu->actions()) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    CloseMenu();

    // This click redraws the picture and moves the keyboard focus; the check after it makes sure
    // that the keys below are sent from that button.
    w.Click(*(w.form.*p.focusButton));
    ASSERT_TRUE((w.form.*p.focusButton)->Focused());
    // The two usual keys for a context menu, tried one after the other on the same window.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                         std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
      QTest::keyClick(w.Window(), key, modifiers);
      menu = OpenMenu();
      ASSERT_NE(menu, nullptr) << key;
      EXPECT_EQ(EntriesOf(*menu), p.entries);
      // At the surface's top-left.
      const QPoint corner = menu->geometry().topLeft() - onScreen.topLeft();
      // The rectangle holds offsets from 0 to 39 in both directions. A menu at (10, 10) passes,
      // while one opened at the pointer's earlier place, (200, 100), does not.
      EXPECT_TRUE(QRect(0, 0, 40, 40).contains(corner)) << corner.x() << "," << corner.y();
      CloseMenu();
    }
  }
}

TEST(PictureMenusTest, CopyPutsWhatTheClipboardButtonPuts) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    WindowDriver w;
    p.show(w);
    // Taken before the surface is refreshed, so the comparison at the end is with the picture the
    // form had stored by then.
    const ui::TPixels stored = (w.form.*p.image)->Image();
    (w.form.*p.surface)->Refresh();  // the copy is the stored picture, not what the surface shows

    // A small white picture replaces the clipboard's content before both copies. Without it a
    // button that does nothing could pass on an old picture, and the menu entry on what the button
    // had just put there.
    QGuiApplication::clipboard()->setImage(WhiteImage(3, 3));
    w.Click(*(w.form.*p.clipboardButton));
    const ui::TPixels byButton = ClipboardImage();
    QGuiApplication::clipboard()->setImage(WhiteImage(3, 3));
    ChooseFromMenu(w, *(w.form.*p.surface), "Bild kopieren");
    EXPECT_EQ(ClipboardImage(), byButton);
    // Without this check the two copies could agree and both be wrong.
    EXPECT_EQ(byButton, stored);
  }
}

TEST(PictureMenusTest, SavePictureWritesTheSurfacesPictureAsPng) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    WindowDriver w;
    p.show(w);
    TemporaryFolder folder;
    ScopedDialogs dialogs;
    // The file is looked for below as "Laborbericht.png", so the save has to add the extension
    // itself.
    dialogs.answers = {folder / "Laborbericht"};  // typed without extension
    ui::TPaintBox& surface = *(w.form.*p.surface);
    // What the surface shows is what gets saved, whereas the copy takes the stored image. Both are
    // kept here to show that saving changes neither.
    const ui::TPixels picture = surface.Picture();
    const ui::TPixels stored = (w.form.*p.image)->Image();
    const std::string shown = w.form.Edit1->Text();
    // Drops the work counted while the picture was brought into view, so the last check sees the
    // work of the save alone.
    w.TakeWork();

    ChooseFromMenu(w, surface, "Bild speichern …");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Title, "Bild speichern");
    EXPECT_EQ(dialogs.asked[0].FileName, std::string(p.fileName) + ".png");
    EXPECT_EQ(dialogs.asked[0].Filter, "PNG-Bild (*.png)");
    EXPECT_TRUE(dialogs.messages.empty());
    // An image that cannot be read is empty, so a missing or broken file fails at the size
    // already.
    const QImage written = QImage(QString::fromStdString(folder / "Laborbericht.png"));
    EXPECT_EQ(written.size(), ui::ToQImage(picture).size());
    EXPECT_EQ(ui::ToPixels(written), picture);
    // Nothing else changes.
    EXPECT_EQ(surface.Picture(), picture);
    EXPECT_EQ((w.form.*p.image)->Image(), stored);
    EXPECT_EQ(w.form.Edit1->Text(), shown);
    // Saving must not solve, plot or compose anything again.
    EXPECT_EQ(w.TakeWork(), Work{});
  }
}

// The values of each plot against an independent solver run of the same settings: the 2p state's
// energy, -3.4 eV with l = 1, which runs to column 398.
struct ValuesCase {
  const char* name;
  std::function<void(WindowDriver&)> show;
  ui::TPaintBox* TForm1::*surface;
  const char* fileName;
  const char* title;
  // The third value of a column's row, taken from the reference run and not from the window under
  // test.
  std::function<std::int64_t(const SolverRun&, const solver::SolverState&, int column)> expected;
};

TEST(PictureMenusTest, SaveValuesWritesTheSolversColumnsInTheLocalesFormat) {
  // Wraps a way to show a plot so that it is followed by the settings of the reference run:
  // position 34 for -3.4 eV and RadioButton8 for l = 1. The inner function keeps its own copy of
  // `show`, since it outlives this call.
  const auto withL1 = [](std::function<void(WindowDriver&)> show) {
    return [show](WindowDriver& w) {
      show(w);
      w.MoveSlider(*w.form.ScrollBar2, 34);
      w.Click(*w.form.RadioButton8);
    };
  };
  const ValuesCase cases[] = {
      {"wave function", withL1(ShowWave), &TForm1::PaintBox2, "Wellenfunktion.csv", "Wellenfunktion Ψ(r)",
       [](const SolverRun& run, const solver::SolverState&, int column) {
         // The sink holds one point ahead of column 0, so column 10 is found at index 11. The
         // check of x guards this shift.
         const auto [x, y] = run.sink.points[static_cast<std::size_t>(column) + 1];
         EXPECT_EQ(x, column);
         // Rows count downwards on the picture, so the difference is positive above the axis: a
         // point ten rows above it gives 10, one ten rows below it gives -10.
         return plots::kWaveAxisRow - std::int64_t{y};
       }},
      {"radial distribution",
       [withL1](WindowDriver& w) {
         // The settings come first and the distribution is plotted after them, so the plot belongs
         // to l = 1 and -3.4 eV.
         withL1(ShowWave)(w);
         w.Click(*w.form.Button5);
       },
       &TForm1::PaintBox3, "Aufenthaltswahrscheinlichkeit.csv",
       "Radiale Aufenthaltswahrscheinlichkeit P(r) = 4πr²(Ψ(r))²",
       [](const SolverRun&, const solver::SolverState& state, int column) {
         return std::int64_t{state.RadialProbColumns[column]};
       }},
      {"density",
       [withL1](WindowDriver& w) {
         withL1(ShowWave)(w);
         w.Click(*w.form.Button12);
       },
       &TForm1::PaintBox3, "Wahrscheinlichkeitsdichte.csv", "Wahrscheinlichkeitsdichte (Ψ(r))²",
       [](const SolverRun&, const solver::SolverState& state, int column) {
         return std::int64_t{state.DensityColumns[column]};
       }},
  };
  // A state of its own, apart from the one in the window, so that an error in the window's state
  // cannot confirm itself.
  auto reference = FreshState();
  const SolverRun run = RunSolver(*reference, {34, 0, 0, 0}, 1);
  const int lastColumn = reference->LastColumn;
  // Pins the length of the table. If the last column moved, the row count and the loop below would
  // follow it without a word.
  ASSERT_EQ(lastColumn, 398);

  for (const char decimal : {',', '.'}) {
    // The field separator gives way to the decimal sign: with a decimal comma the fields are
    // parted by semicolons, otherwise by commas.
    const char field = decimal == ',' ? ';' : ',';
    for (const ValuesCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with " + decimal);
      // Set before the window is made, because the energy field's text is checked in this format
      // too.
      ScopedDecimalSeparator separator(decimal);
      WindowDriver w;
      c.show(w);
      TemporaryFolder folder;
      ScopedDialogs dialogs;
      // Typed with its extension this time, which must not be added twice.
      dialogs.answers = {folder / "Werte.csv"};
      ChooseFromMenu(w, *(w.form.*c.surface), "Werte speichern …");
      ASSERT_EQ(dialogs.asked.size(), 1u);
      EXPECT_EQ(dialogs.asked[0].Title, "Werte speichern");
      EXPECT_EQ(dialogs.asked[0].FileName, c.fileName);
      EXPECT_EQ(dialogs.asked[0].Filter, "CSV-Datei (*.csv)");
      EXPECT_TRUE(dialogs.messages.empty());

      const std::optional<std::string> csv = FileBytes(folder / "Werte.csv");
      ASSERT_TRUE(csv);
      const auto rows = ParseCsv(*csv, field);
      // Four heading rows, for title, energy, l and column names, and then columns 0 to 398: 403
      // rows in all.
      ASSERT_EQ(rows.size(), 4u + static_cast<std::size_t>(lastColumn) + 1);
      EXPECT_EQ(rows[0], Entries{c.title});
      const std::string energy = decimal == ',' ? "-3,4000000 eV" : "-3.4000000 eV";
      // The field on the form begins with a space; the value in the file does not.
      EXPECT_EQ(w.form.Edit1->Text(), " " + energy);
      EXPECT_EQ(rows[1], (Entries{"Energie", energy}));
      EXPECT_EQ(rows[2], (Entries{"l", "1"}));
      ASSERT_EQ(rows[3].size(), 3u);
      EXPECT_EQ(rows[3][0], "r in nm");
      EXPECT_EQ(rows[3][1], "r in a₀");
      for (int column = 0; column <= lastColumn; ++column) {
        const auto& row = rows[4 + static_cast<std::size_t>(column)];
        ASSERT_EQ(row.size(), 3u) << column;
        // 250 columns make one nanometre, so column 398 lies at 1.592 nm. The narrow tolerance
        // demands the value unrounded.
        EXPECT_NEAR(ParseDecimal(row[0], decimal), column / 250.0, 1e-12) << column;
        // The same radius in a₀, at 13.2294 columns each: column 398 gives about 30.0845. The
        // tolerance is half a unit of the fourth decimal place, which allows for rounding to four
        // places.
        EXPECT_NEAR(ParseDecimal(row[1], decimal), column / 13.2294, 0.00005) << column;
        EXPECT_EQ(ParseInteger(row[2]), c.expected(run, *reference, column)) << column;
      }
    }
  }
}

TEST(PictureMenusTest, ValuesWaitForTheirFirstPlot) {
  TForm1 form;  // not shown: no solver run yet
  struct Surface {
    ui::TPaintBox* surface;
    std::function<void()> plot;
  };
  const Surface surfaces[] = {
      {form.PaintBox2, [&] { form.SolveRadialEquation(); }},
      {form.PaintBox3, [&] { form.PlotDensityDistribution(); }},
  };
  // The order matters: each surface is looked at before its own plot and again after it. When
  // PaintBox3 has its turn, the wave function is already solved, so its entry must depend on its
  // own plot and not on any solver run.
  for (const Surface& s : surfaces) {
    for (const bool plotted : {false, true}) {
      if (plotted) s.plot();
      // Opened by a direct call at a point of the screen, as a form that is not shown receives no
      // clicks.
      s.surface->PopupMenu().Popup(100, 100);
      QMenu* menu = OpenMenu();
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(EntryOf(*menu, "Werte speichern …")->isEnabled(), plotted);
      // The picture can be saved before there is a plot; just the values have to wait.
      EXPECT_TRUE(EntryOf(*menu, "Bild speichern …")->isEnabled());
      CloseMenu();
    }
  }
}

// Saves that cannot write, and the cancelled dialog: an existing file keeps every byte, nothing is
// created, the window stays as it was; a failure says so, a cancel says nothing.
struct FailureCase {
  const char* name;
  // Prepares the folder and returns the path typed into the dialog, still without extension, or
  // nothing for a cancelled dialog.
  std::function<std::optional<std::string>(const TemporaryFolder&)> answer;
  bool diskFull = false;
};

TEST(PictureMenusTest, FailedOrCancelledSaveKeepsFilesAndWindow) {
  const FailureCase cases[] = {
      {"cancelled over an existing file",
       [](const TemporaryFolder& folder) {
         // Both kinds of file are laid down, because the case runs once for the picture and once
         // for the values, each time in a new folder.
         WriteFileBytes(folder / "Wellenfunktion.png", "before");
         WriteFileBytes(folder / "Wellenfunktion.csv", "before");
         return std::nullopt;
       }},
      {"a folder that is a regular file",
       [](const TemporaryFolder& folder) {
         // "Bericht" is a file here, so no path can lead through it and the target cannot be
         // created.
         WriteFileBytes(folder / "Bericht", "no folder");
         return folder / "Bericht/Messung";
       }},
      {"a folder under /proc", [](const TemporaryFolder&) { return std::string("/proc/self/Messung"); }},
      {"the disk full while writing over an existing file",
       [](const TemporaryFolder& folder) {
         WriteFileBytes(folder / "alt.png", "before");
         WriteFileBytes(folder / "alt.csv", "before");
         return folder / "alt";
       },
       true},
  };
  // The menu entry and the beginning of its failure message; the path and the reason follow.
  const std::pair<const char*, const char*> entries[] = {
      {"Bild speichern …", "Das Bild konnte nicht gespeichert werden: "},
      {"Werte speichern …", "Die Werte konnten nicht gespeichert werden: "},
  };
  // One window serves all cases, so each failure also has to leave it fit for the next save. Its
  // work is counted over the whole loop and checked once at the end.
  WindowDriver w;
  ShowWave(w);
  const ui::TPixels picture = w.form.PaintBox2->Picture();
  const ui::TPixels stored = w.form.WaveImage->Image();
  const std::string energy = w.form.Edit1->Text();
  w.TakeWork();
  for (const FailureCase& c : cases) {
    for (const auto& [entry, message] : entries) {
      SCOPED_TRACE(std::string(c.name) + ", " + entry);
      TemporaryFolder folder;
      ScopedDialogs dialogs;
      const std::optional<std::string> answer = c.answer(folder);
      dialogs.answers = {answer};
      const std::string extension = std::string(entry) == "Bild speichern …" ? ".png" : ".csv";
      // The path the message must name, with the extension that the save adds. A cancelled dialog
      // has no target.
      const std::string target = answer ? *answer + extension : "";
      const std::set<std::string> namesBefore = FolderNames(folder.Path());
      std::map<std::string, std::optional<std::string>> bytesBefore;
      for (const std::string& name : namesBefore) bytesBefore[name] = FileBytes(folder / name);
      // Looked at apart from the folder's files, because the target under /proc lies outside the
      // folder.
      const std::optional<std::string> targetBefore = FileBytes(target);

      QMenu* menu = RightClick(w, *w.form.PaintBox2);
      ASSERT_NE(menu, nullptr);
      if (c.diskFull) {
        // The limit holds for the choice alone, so the files laid down before and the checks after
        // it are not affected. Picture and table both need more than 256 bytes, so writing breaks
        // off partway.
        ScopedFileSizeLimit full(256);
        Choose(*menu, entry);
      } else {
        Choose(*menu, entry);
      }

      if (!answer) {
        EXPECT_TRUE(dialogs.messages.empty());
      } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the text, the path and a line break.
        EXPECT_EQ(dialogs.messages[0].rfind(message + target + "\n", 0), 0u) << dialogs.messages[0];
        // Something must follow the line break: the reason for the failure, whose wording is left
        // open.
        EXPECT_GT(dialogs.messages[0].size(), std::string(message).size() + target.size() + 1);
      }
      // The same names as before also means that no half-written or temporary file stays behind.
      EXPECT_EQ(FolderNames(folder.Path()), namesBefore);
      for (const std::string& name : namesBefore)
        EXPECT_EQ(FileBytes(folder / name), bytesBefore[name]) << name;
      EXPECT_EQ(FileBytes(target), targetBefore);
      EXPECT_EQ(w.form.PaintBox2->Picture(), picture);
      EXPECT_EQ(w.form.WaveImage->Image(), stored);
      EXPECT_EQ(w.form.Edit1->Text(), energy);
    }
  }
  EXPECT_EQ(w.TakeWork(), Work{});
}

// The save dialog the user sees, worked as a user works it: a name typed without extension over
// an existing file and Enter bring the question whether to replace that file (the extension
// added); No keeps the file and leaves the dialog open, Yes replaces the file with the picture.
TEST(PictureMenusTest, TheRealSaveDialogAsksBeforeAFileIsReplaced) {
  WindowDriver w;
  ShowWave(w);
  const ui::TPixels picture = w.form.PaintBox2->Picture();
  TemporaryFolder folder;
  const std::string path = folder / "Laborbericht.png";
  // The refusal comes first, and the second round shows that saving still works after it.
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "answered Yes" : "answered No");
    WriteFileBytes(path, "the picture before");
    ScopedDialogs dialogs(ScopedDialogs::WithRealSaveDialog{});
    // It has to exist before the menu entry is chosen, since that call returns only when the
    // dialog has closed; the user's part is played in the meantime.
    SaveDialogUser user(folder / "Laborbericht", replace);
    ChooseFromMenu(w, *w.form.PaintBox2, "Bild speichern …");
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.questions.size(), 1u);
    for (const std::string& question : user.questions)
      EXPECT_NE(question.find("Laborbericht.png"), std::string::npos) << question;
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{});
    if (replace) {
      EXPECT_EQ(ui::ToPixels(QImage(QString::fromStdString(path))), picture);
    } else {
      // Compared inside EXPECT_TRUE, so a failure does not print the bytes of a whole PNG.
      EXPECT_TRUE(FileBytes(path) == "the picture before") << "the file was replaced";
    }
    // Neither a file named without the extension nor a temporary one may be left.
    EXPECT_EQ(FolderNames(folder.Path()), std::set<std::string>{"Laborbericht.png"});
  }
}

// The state passed on as a link, where the build knows the site's address: each menu offers
// "Link kopieren" and "QR-Code zeigen"; without the address neither is offered.
class ScopedSiteAddress {
 public:
  explicit ScopedSiteAddress(std::string address) { ui::SetSiteAddress(std::move(address)); }
  // Clears the address instead of bringing back the one before, so an inner object of this class
  // would end the effect of an outer one.
  ~ScopedSiteAddress() { ui::SetSiteAddress(""); }
};

constexpr char kSite[] = "https://velmorat.example/schule/";

// What zbarimg reads from the picture: the text of each code, a line each.
std::string DecodedQrCode(const QImage& picture) {
  // Every failure gives a text that cannot equal a link, so the comparison in the test fails and
  // shows the reason. If the program is not installed, the shell still starts and the result is
  // empty.
  TemporaryFolder folder;
  const std::string file = folder / "code.png";
  if (!picture.save(QString::fromStdString(file), "PNG")) return "(not saved)";
  // With --raw the program prints the text of a code without its type in front, and -q drops its
  // summary. The path stands in single quotes for the shell and must not contain one itself.
  const std::string command = "zbarimg --raw -q '" + file + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "(zbarimg did not start)";
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
  pclose(pipe);
  // Only the line end of the last code is removed; with two codes in the picture, the break
  // between them stays and the comparison fails.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Found by its object name anywhere below the window; null while no code is shown.
QWidget* QrCodeOver(WindowDriver& w) { return w.TopLevel().findChild<QWidget*>("QrCode"); }

TEST(PictureMenusTest, TheLinkEntriesNeedTheSitesAddress) {
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.name);
    for (const bool withAddress : {false, true}) {
      ScopedSiteAddress site(withAddress ? kSite : "");
      WindowDriver w;
      p.show(w);
      QMenu* menu = RightClick(w, *(w.form.*p.surface));
      ASSERT_NE(menu, nullptr);
      Entries expected = p.entries;
      // The two entries come last and in this order, for the orbital's shorter menu too.
      if (withAddress) expected.insert(expected.end(), {"Link kopieren", "QR-Code zeigen"});
      EXPECT_EQ(EntriesOf(*menu), expected);
      CloseMenu();
    }
  }
}

TEST(PictureMenusTest, TheLinkGoesToTheClipboardAndIntoAQrCode) {
  ScopedSiteAddress site(kSite);
  WindowDriver w;
  ShowOrbital(w);
  const std::string link = std::string(kSite) + "#" + state_link::WriteFragment(w.form.LinkState());
  // The link above is built with the same function as the form's state, so its full text is
  // written out here to pin it.
  EXPECT_EQ(link,
            std::string(kSite) +
                "#e=140-0-0-0&l=0&einheit=nm&ansicht=orbitale&orbital=radial&zoom=10&achse1=ja&achse2=nein"
                "&infotext=ja&achseneinheit=nm&sprache=de");

  // Other content first, so a copy that does nothing is noticed.
  QGuiApplication::clipboard()->setText("vorher");
  ChooseFromMenu(w, *w.form.PaintBox1, "Link kopieren");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), link);

  // The code lies over the whole window and reads back as the link; Esc or a click closes it.
  w.TakeWork();
  // The second round also shows that the code can be opened again after it was closed.
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "closed by Esc" : "closed by a click");
    ChooseFromMenu(w, *w.form.PaintBox1, "QR-Code zeigen");
    QWidget* code = QrCodeOver(w);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->geometry(), w.TopLevel().rect());
    // Read from the widget as it is drawn, so size, margin and contrast must be good enough for a
    // reader, not just the encoded data.
    EXPECT_EQ(DecodedQrCode(code->grab().toImage()), link);
    if (byKey) {
      QTest::keyClick(w.Window(), Qt::Key_Escape);
    } else {
      // Aimed at the orbital's surface, which lies behind the code; the code has to take the click
      // itself.
      w.ClickAt(w.CentreOf(*w.form.PaintBox1));
    }
    // The widget may go only once the event loop has run, so its end is waited for. The next round
    // would otherwise find the old code.
    ASSERT_TRUE(Eventually([&] { return QrCodeOver(w) == nullptr; }));
  }
  // The window works as before: the click that closed the code reached nothing behind it.
  EXPECT_TRUE(w.form.Panel1->Visible());
  EXPECT_EQ(w.TakeWork().renderings, 0);
}

}  // namespace
