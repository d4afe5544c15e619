// The save dialog's answer gets the extension when the name typed has none; the stand-ins that
// tests put in place of the dialogs.
#include "platform/ui/dialogs.h"

#include <gtest/gtest.h>

#include "dialogs.h"

namespace {

TEST(SaveDialogTest, AddsTheExtensionWhenTheNameHasNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/anna/Bericht", "/home/anna/Bericht.png"},
      {"/home/anna/Bericht.png", "/home/anna/Bericht.png"},
      {"/home/anna/Bericht.PNG", "/home/anna/Bericht.PNG"},
      {"/home/anna/Bericht.jpg", "/home/anna/Bericht.jpg"},        // the user's own choice stays
      {"/home/anna/v1.2/Bericht", "/home/anna/v1.2/Bericht.png"},  // a dot in a folder is not the name's
      {"/home/anna/Bericht.", "/home/anna/Bericht..png"},
      {"Bericht", "Bericht.png"},
  };
  for (const auto& [typed, saved] : cases) {
    ScopedDialogs dialogs;
    dialogs.answers = {typed};
    EXPECT_EQ(ui::AskSaveFileName({"Bild speichern", "Orbital.png", "PNG-Bild (*.png)", "png"}), saved)
        << typed;
  }
}

TEST(SaveDialogTest, CancelledOrEmptyAnswerSavesNothing) {
  ScopedDialogs dialogs;
  dialogs.answers = {std::nullopt, ""};
  const ui::TSaveDialogOptions options{"Werte speichern", "Verteilung.csv", "CSV-Datei (*.csv)", "csv"};
  EXPECT_EQ(ui::AskSaveFileName(options), std::nullopt);
  EXPECT_EQ(ui::AskSaveFileName(options), std::nullopt);
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[0].FileName, "Verteilung.csv");
  EXPECT_EQ(dialogs.asked[0].Filter, "CSV-Datei (*.csv)");
}

TEST(SaveDialogTest, StandInsTakeTheirPlaceOnlyWhileInScope) {
  {
    ScopedDialogs outer;
    {
      ScopedDialogs inner;
      ui::ShowErrorMessage("innen");
      EXPECT_EQ(inner.messages, std::vector<std::string>{"innen"});
    }
    ui::ShowErrorMessage("außen");
    EXPECT_EQ(outer.messages, std::vector<std::string>{"außen"});
  }
  const ui::TDialogHooks none = ui::SetDialogHooks({});
  EXPECT_FALSE(none.AskSaveFileName);
  EXPECT_FALSE(none.ShowErrorMessage);
}

}  // namespace
